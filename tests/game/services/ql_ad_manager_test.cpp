#include "game/services/ql_ad_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/ads/i_ql_ad_platform.h"
#include "game/services/ads/ql_fake_ads.h"
#include "game/services/config/service_settings.h"
#include "game/services/privacy/privacy_service.h"

namespace game {
namespace {

void UseSettings(const char* yaml) {
  engine::WriteFileAtomic(engine::DataFolder() / "services.yaml", yaml);
}

// Takes the task by reference, so the caller can start it, inspect the ad while it runs and only
// then wait. `seconds` is an upper limit, not a fixed wait.
template <typename T>
T Await(engine::TestScene& scene, engine::Task<T>& task, float seconds) {
  EXPECT_TRUE(scene.Eventually(seconds, [&] { return task.done(); }));
  return task.result();
}

TEST(QLAdManager, ShowsNoAdsByDefault) {
  engine::TestScene scene("name: Ads\ncomponents: [QLAdManager: {}]");
  QLAdManager& ads = *scene["Ads"].GetComponent<QLAdManager>();
  EXPECT_EQ(QLAdManager::instance.TryGet(), &ads);
  EXPECT_TRUE(ads.isReady());
  EXPECT_TRUE(ads.HasEnoughTimePassesSinceLastAd());
  // The manager is ready and pacing allows an ad, so the refusal comes from a platform that has
  // none to offer. ShowAd then answers false rather than failing.
  EXPECT_FALSE(ads.AdsAvailable());
  engine::Task<bool> show = ads.ShowAd(AdType::Interstitial);
  EXPECT_FALSE(Await(scene, show, 0.1f));
  EXPECT_FALSE(QLAdManager::DisplayingAD);
}

TEST(QLAdManager, ShowsTheFakeCardForTwoSecondsAndPacesTheNextAd) {
  UseSettings("ads: {platform: fake}\n");
  engine::TestScene scene("name: Ads\ncomponents: [QLAdManager: {}]");
  QLAdManager& ads = *scene["Ads"].GetComponent<QLAdManager>();
  // Confirms that the setting chose the fake platform; the static_cast further down relies on it.
  ASSERT_NE(dynamic_cast<QLFakeAds*>(ads.platform()), nullptr);
  EXPECT_TRUE(ads.AdsAvailable());
  // The flag stays set for the rest of the test, yet the ShowAd below still goes ahead: it changes
  // what AdsAvailable answers, not whether an ad is shown.
  ads.ForceNoAdsAvailable = true;
  EXPECT_FALSE(ads.AdsAvailable());

  engine::Task<bool> show = ads.ShowAd(AdType::FullScreen);
  // Checked before the first tick: the call itself puts the card up, without waiting a frame.
  EXPECT_TRUE(QLAdManager::DisplayingAD);
  EXPECT_TRUE(ads.platform()->DisplayingAd());
  // A scene without an interface gets one, and the card covers all of it, captioned in black.
  engine::SceneObject& card = *static_cast<QLFakeAds*>(ads.platform())->card();
  ASSERT_NE(card.parent(), nullptr);
  const engine::UIRoot* root = card.parent()->GetComponent<engine::UIRoot>();
  ASSERT_NE(root, nullptr);
  const engine::UITexture* tint = card.GetComponent<engine::UITexture>();
  ASSERT_NE(tint, nullptr);
  ASSERT_NE(tint->texture(), nullptr);
  // The root's width is fractional while widget sizes are whole numbers, hence the rounding.
  EXPECT_EQ(tint->width, std::lround(root->rect().width));
  EXPECT_EQ(tint->height, root->height);
  EXPECT_FLOAT_EQ(tint->alpha(), 0.75f);
  const engine::UILabel* caption = card.FindChild("AdText")->GetComponent<engine::UILabel>();
  EXPECT_EQ(caption->text(), "FullScreen");
  EXPECT_EQ(caption->color, engine::Color::black);
  EXPECT_EQ(caption->width, tint->width);
  // The card is still up after 1.5 seconds and must be gone within one more, which brackets its
  // two seconds.
  scene.RunSeconds(1.5f);
  EXPECT_TRUE(ads.platform()->DisplayingAd());
  EXPECT_TRUE(Await(scene, show, 1.0f));
  EXPECT_FALSE(ads.platform()->DisplayingAd());
  EXPECT_FALSE(QLAdManager::DisplayingAD);

  // 30 seconds after the card has gone is too soon for another ad, and 46 is enough, so the pause
  // ends somewhere between.
  scene.RunSeconds(30);
  EXPECT_FALSE(ads.HasEnoughTimePassesSinceLastAd());
  scene.RunSeconds(16);
  EXPECT_TRUE(ads.HasEnoughTimePassesSinceLastAd());
}

TEST(QLAdManager, RefusesAnUnknownPlatformAndShowsNone) {
  // Registered before the scene exists, because the error is logged as the manager picks its
  // platform. An unknown name falls back to showing no ads.
  engine::ExpectErrorLog("QLAdManager: no ad platform 'banners'; showing no ads");
  UseSettings("ads:\n  platform: banners\n");
  engine::TestScene scene("name: Ads\ncomponents: [QLAdManager: {}]");
  EXPECT_FALSE(scene["Ads"].GetComponent<QLAdManager>()->AdsAvailable());
}

TEST(QLAdManager, PassesTheTargetedAdsAnswerOnAndFollowsIt) {
  // Nothing is assumed on a first launch: the player agreed in an earlier one.
  engine::StoredSettings::Instance().SetString("legalConsents", R"({"TARGETED_ADS_CONSENT":true})");
  auto privacy = std::make_shared<PrivacyService>(
      []() -> engine::Task<std::optional<std::string>> { co_return std::string("DE"); });
  DependencyLocator::Register<IPrivacyService>(privacy);
  // Ads starts inactive so that the manager wakes only after the privacy service is registered and
  // Init has loaded the stored answer.
  engine::TestScene scene("name: Ads\nactive: false\ncomponents: [QLAdManager: {}]");
  engine::Task<bool> init = privacy->Init({});
  ASSERT_TRUE(Await(scene, init, 0.2f));
  scene["Ads"].SetActive(true);
  // The source of no ads keeps the answer all the same, for whoever asks.
  IQLADPlatform& platform = *scene["Ads"].GetComponent<QLAdManager>()->platform();
  EXPECT_TRUE(platform.TrackingConsent());
  // No tick follows: the platform has the new answer as soon as SetConsent returns.
  privacy->SetConsent("TARGETED_ADS_CONSENT", false);
  EXPECT_FALSE(platform.TrackingConsent());
}

TEST(ServiceSettings, ReadsNestedKeysAndRefusesADamagedFile) {
  const auto file = engine::DataFolder() / "services.yaml";
  // Dots in a key step through nested maps, written inline as for ads or indented as for rating. A
  // key that is absent gives the caller's default.
  engine::WriteFileAtomic(file, "ads: {platform: fake, app_key: ''}\nrating:\n  url: x\n");
  const ServiceSettings settings(file);
  EXPECT_EQ(settings.GetString("ads.platform", "none"), "fake");
  EXPECT_EQ(settings.GetString("rating.url", ""), "x");
  EXPECT_EQ(settings.GetString("geoip.host", "none"), "none");

  engine::ExpectErrorLog("is unreadable");
  // The list is never closed, so the file does not parse. It is refused as a whole, and even
  // ads.platform gives the default.
  engine::WriteFileAtomic(file, "ads: [fake\n");
  EXPECT_EQ(ServiceSettings(file).GetString("ads.platform", "none"), "none");
}

}  // namespace
}  // namespace game
