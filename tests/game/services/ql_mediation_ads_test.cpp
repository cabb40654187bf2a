/*
 * Plays whole ad shows in a small scene: a test asks for an ad, waits for its card under the UI
 * root, closes it or lets it run out, and takes the answer from the returned task. The effects are
 * read from the recorded ad reports, the platform's own answers, the time scale and the stored
 * settings. In the fixture, Start has to run before anything touches ads, which is null until
 * then. The last test chooses the platform through the manager and services.yaml instead of
 * creating it directly.
 */
#include "game/services/ads/ql_mediation_ads.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_button.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/internet_reachability_verifier.h"
#include "game/services/ads/ad_mediation_card.h"
#include "game/services/ads/local_ad_mediation.h"
#include "game/services/i_ql_analytics.h"
#include "game/services/ql_ad_manager.h"

namespace game {
namespace {

// Keeps the ad reports.
struct AdReports : IQLAnalytics {
  void ReportAdActivity(bool shown, float displayTime) override {
    reports.emplace_back(shown, displayTime);
  }
  // The remaining overrides record nothing, since only the ad activity matters to these tests.
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  void ReportPlayThroughStarted() override {}
  void ReportLevelCompleted(const std::string&, const std::string&, float) override {}
  void ReportGameCompleted() override {}
  void ReportPlayerSettingsUsed() override {}
  void ReportTime(const std::string&, float) override {}

  // One entry per report, in order: whether an ad was shown, and the display time.
  std::vector<std::pair<bool, float>> reports;
};

// The interface root the card goes under, and a network that is there (no probe address).
class QLMediationAdsTest : public ::testing::Test {
 protected:
  // Registered before Start creates the ads. The fixture keeps its own pointer to the same object
  // to read the reports from.
  QLMediationAdsTest() { DependencyLocator::Register<IQLAnalytics>(analytics); }

  // The cast holds only while the platform's mediator is the local one, and only after Start.
  LocalAdMediation& local() { return static_cast<LocalAdMediation&>(ads->mediation()); }
  // Null when no card is up, and also when the object shown has no AdMediationCard, so tests can
  // poll it.
  AdMediationCard* card() {
    engine::SceneObject* shown = local().card();
    return shown ? shown->GetComponent<AdMediationCard>() : nullptr;
  }
  // The scene is built first, so that the network verifier and the UI root exist when the ads
  // initialize. This is not done in the constructor because a test may still have to change the
  // scene's templates.
  void Start() {
    scene.Build();
    ads = std::make_unique<QLMediationAds>("0123abcde");
    ads->Initialize();
  }

  std::shared_ptr<AdReports> analytics = std::make_shared<AdReports>();
  engine::TestScene scene{R"(
    - {name: Net, components: [InternetReachabilityVerifier: {}]}
    - {name: UIRoot, components: [UIRoot: {height: 1080}]}
  )"};
  // Declared last and so destroyed first, while the scene and the reports still exist.
  std::unique_ptr<QLMediationAds> ads;
};

TEST_F(QLMediationAdsTest, ShowsTheCardUntilClickedReportsItAndLoadsTheNext) {
  Start();
  ASSERT_TRUE(ads->HasInternet());
  EXPECT_TRUE(ads->Initialized());
  EXPECT_TRUE(ads->AdsAvailable());
  EXPECT_TRUE(ads->AdTypeAvailable(AdType::Video));
  EXPECT_FALSE(ads->AdTypeAvailable(AdType::Rewarded));

  engine::Task<bool> show = ads->ShowAD(AdType::FullScreen);
  EXPECT_TRUE(ads->DisplayingAd()) << "from the request on";
  EXPECT_EQ(card(), nullptr) << "half a second passes before the show";
  ASSERT_TRUE(scene.Eventually(0.6f, [&] { return card() != nullptr; }));
  EXPECT_EQ(local().card()->parent(), &scene["UIRoot"]);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the game stands still under the ad";
  EXPECT_FALSE(ads->AdsAvailable());

  card()->closeButton->OnClick();
  // Closing has three steps: the click itself restores the time scale, one tick later
  // DisplayingAd() is false, and the task finishes only some time after that.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  scene.RunTicks(1);
  EXPECT_FALSE(ads->DisplayingAd()) << "until the close";
  ASSERT_TRUE(scene.Eventually(0.6f, [&] { return show.done(); }));
  EXPECT_TRUE(show.result());
  ASSERT_EQ(analytics->reports.size(), 1u);
  EXPECT_TRUE(analytics->reports[0].first);
  // The card was clicked as soon as it was seen, so a time above 0.9 has to include the waits
  // around the card.
  EXPECT_GT(analytics->reports[0].second, 0.9f);
  EXPECT_TRUE(ads->AdsAvailable()) << "the next interstitial is loaded";
}

TEST_F(QLMediationAdsTest, TheCardClosesItselfAndTheAnswerWaitsForTheFocus) {
  Start();
  int finished = 0;
  ads->OnAdActivityFinished.Add([&] { ++finished; });
  engine::Task<bool> show = ads->ShowAD(AdType::Interstitial);
  ASSERT_TRUE(scene.Eventually(0.6f, [&] { return card() != nullptr; }));
  scene.world().SetFocus(false);
  // The card's own time runs on without focus: it is still up after 4.8 seconds and gone by 5.2.
  // Only the answer to the caller waits for the focus.
  EXPECT_TRUE(scene.Throughout(4.8f, [&] { return card() != nullptr; }));
  EXPECT_TRUE(scene.Eventually(0.4f, [&] { return card() == nullptr; }));
  EXPECT_TRUE(scene.Throughout(2.0f, [&] { return !show.done(); })) << "out of focus";
  scene.world().SetFocus(true);
  ASSERT_TRUE(scene.Eventually(0.2f, [&] { return show.done(); }));
  EXPECT_TRUE(show.result());
  EXPECT_EQ(finished, 1);
}

TEST_F(QLMediationAdsTest, RefusesRewardedAndBannerAdsWithoutShowingAnything) {
  Start();
  engine::ExpectErrorLog("QLMediationAds not implemented Banner");
  engine::ExpectErrorLog("QLMediationAds not implemented Rewarded");
  for (AdType type : {AdType::Banner, AdType::Rewarded}) {
    engine::Task<bool> show = ads->ShowAD(type);
    // No tick has run since the call, so the refusal comes at once and not after the usual delay.
    ASSERT_TRUE(show.done());
    EXPECT_FALSE(show.result());
  }
  // A second is longer than the half second before a show, so a card that was wrongly scheduled
  // would be up by now.
  scene.RunSeconds(1);
  EXPECT_EQ(card(), nullptr);
  EXPECT_TRUE(ads->AdsAvailable());
  EXPECT_TRUE(analytics->reports.empty());
}

TEST_F(QLMediationAdsTest, ACardThatCannotBeShownFailsTheAdAndIsReportedAsNotFilled) {
  // Replaces the card's template with an object that has no components, so no AdMediationCard can
  // be found on it. It has to be in place before Start builds the scene.
  scene.AddTemplate(LocalAdMediation::kCardTemplate, "name: Broken");
  Start();
  engine::Task<bool> show = ads->ShowAD(AdType::FullScreen);
  ASSERT_TRUE(scene.Eventually(1.2f, [&] { return show.done(); }));
  EXPECT_FALSE(show.result());
  EXPECT_TRUE(ads->FailedToDisplay());
  EXPECT_FALSE(ads->DisplayingAd());
  // The failure is still reported, exactly once, with the shown flag false.
  ASSERT_EQ(analytics->reports.size(), 1u);
  EXPECT_FALSE(analytics->reports[0].first);
}

TEST(QLMediationAds, WithoutANetworkItIsReadyAtOnceAndStartsTheAdsWhenItComes) {
  engine::TestScene scene(R"(
    - {name: Net, components: [InternetReachabilityVerifier: {probeAddress: example.org}]}
    - {name: UIRoot, components: [UIRoot: {height: 1080}]}
  )");
  scene.Build();
  QLMediationAds ads("0123abcde");
  ads.Initialize();
  EXPECT_FALSE(ads.HasInternet());
  // Initialized() does not promise an ad: it is true without a network, while AdsAvailable() stays
  // false until the probe succeeds.
  EXPECT_TRUE(ads.Initialized());
  EXPECT_TRUE(scene.Throughout(1.0f, [&] { return !ads.AdsAvailable(); }));
  InternetReachabilityVerifier::Instance->ReportProbe(true);
  EXPECT_TRUE(scene.Eventually(0.3f, [&] { return ads.AdsAvailable(); }));
}

TEST_F(QLMediationAdsTest, KeepsTheTargetedAdsAnswerAndHandsItToTheMediator) {
  Start();
  ads->SetTrackingConsent(true);
  EXPECT_TRUE(local().consent());
  EXPECT_EQ(engine::StoredSettings::Instance().GetInt("user_consent"), 1);
  EXPECT_TRUE(ads->TrackingConsent());
  ads->SetTrackingConsent(false);
  // The default of -1 tells a stored 0, a refusal, from a setting that was never written.
  EXPECT_EQ(engine::StoredSettings::Instance().GetInt("user_consent", -1), 0);
  EXPECT_FALSE(ads->TrackingConsent());
}

TEST(QLAdManager, UsesTheMediatorWhenChosenAndNeverLogsItsKey) {
  // Written before the scene exists, so that the manager finds its platform and key when it
  // starts.
  engine::WriteFileAtomic(engine::DataFolder() / "services.yaml",
                          "ads: {platform: mediation, app_key: 0123abcde}\n");
  std::string logged;
  // Added before the scene, so that messages logged during startup are caught too.
  const engine::log::SinkId sink = engine::log::AddSink(
      [&](engine::log::Level, std::string_view message) { (logged += message) += '\n'; });
  engine::TestScene scene(R"(
    - {name: Net, components: [InternetReachabilityVerifier: {}]}
    - {name: UIRoot, components: [UIRoot: {height: 1080}]}
    - {name: Ads, components: [QLAdManager: {}]}
  )");
  QLAdManager& ads = *scene["Ads"].GetComponent<QLAdManager>();
  ASSERT_NE(dynamic_cast<QLMediationAds*>(ads.platform()), nullptr);
  EXPECT_TRUE(ads.isReady());
  EXPECT_TRUE(scene.Eventually(0.5f, [&] { return ads.AdsAvailable(); }));
  engine::Task<bool> show = ads.ShowAd(AdType::Interstitial);
  // Nobody clicks here, so the seven seconds have to cover the delay before the show, the card's
  // five or so seconds and the wait after it.
  EXPECT_TRUE(scene.Eventually(7.0f, [&] { return show.done(); }));
  EXPECT_TRUE(show.result());
  engine::log::RemoveSink(sink);
  // Finding this message proves that the sink heard the ad service; without it, the missing key
  // below would prove nothing.
  EXPECT_NE(logged.find("QLMediationAds Initialized"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("0123abcde"), std::string::npos) << logged;
}

}  // namespace
}  // namespace game
