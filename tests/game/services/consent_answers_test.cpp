// The player's consent answers: what a first launch asks for and grants, how answers are kept on
// the device and read back, what one answer changes, and what forgetting them all leaves behind.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/task.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/services/messages/network_usage_message.h"
#include "game/services/privacy/privacy_service.h"

namespace game {
namespace {

using engine::TestScene;
using Ids = std::vector<std::string>;

// These texts are what is stored on the player's device. A changed id in the service would no
// longer find earlier answers, and the literals here make such a change fail.
constexpr const char* kStored = "legalConsents";
constexpr const char* kAnalytics = "ANALYTICS_CONSENT";
constexpr const char* kAds = "TARGETED_ADS_CONSENT";
constexpr const char* kPipl = "OPT_IN_CONSENT_PIPL";

// Answers one frame late, so that the start really has to wait for the country. The parameter is
// taken by value because the coroutine runs on after the call has returned, when a reference could
// dangle.
engine::Task<std::optional<std::string>> AnswerLater(std::optional<std::string> country) {
  co_await engine::NextFrame();
  co_return country;
}

// An hour lies far beyond the wait allowed at start. Its answer would be CN, which adds a third
// consent, so an answer that got through would show in the required list.
engine::Task<std::optional<std::string>> NeverAnswer() {
  co_await engine::RealSeconds(3600);
  co_return "CN";
}

// Hands back the raw text of the record, so that comparisons cover the order of its keys too.
std::string Stored() { return engine::StoredSettings::Instance().GetString(kStored); }

// One start of the game: a bare scene that drives the tasks, and a list of the consent changes
// announced. The listener added in Start writes to that list through this object, so tests declare
// the launch before the service and it is destroyed after it.
struct Launch {
  TestScene scene{"{name: Device}"};
  std::vector<std::pair<std::string, bool>> told;

  // Starts the service as the game does, in a country (none: the lookup found nothing).
  std::unique_ptr<PrivacyService> Start(std::optional<std::string> country) {
    scene.Build();
    auto service = std::make_unique<PrivacyService>([country] { return AnswerLater(country); });
    // Listening begins before Init, so a change announced during the start would be caught as
    // well. The tests that expect an empty list after a start rely on this.
    service->OnConsentStateChange().Add(
        [this](std::string id, bool value) { told.emplace_back(std::move(id), value); });
    engine::Task<bool> init = service->Init({});
    // The lookup takes one frame to answer; three ticks leave room for the start to finish after
    // it.
    scene.RunTicks(3);
    EXPECT_TRUE(init.done() && !init.failed() && init.result());
    EXPECT_EQ(service->State(), DependencyState::Initialized);
    return service;
  }
};

TEST(ConsentAnswers, AFirstLaunchGrantsNothingAndAsksForEveryConsentOfTheCountry) {
  struct Case {
    std::optional<std::string> country;
    Ids required;
  };
  // An unknown country is asked for the same two consents as DE, and CN adds a third.
  for (const Case& c : std::vector<Case>{{"DE", {kAnalytics, kAds}},
                                         {std::nullopt, {kAnalytics, kAds}},
                                         {"CN", {kAnalytics, kAds, kPipl}}}) {
    SCOPED_TRACE(c.country.value_or("unknown"));
    // The cases share one settings store. Without this wipe, the record left by one case would
    // turn the next into a later launch.
    engine::StoredSettings::Instance().DeleteAll();
    Launch launch;
    auto privacy = launch.Start(c.country);
    EXPECT_EQ(privacy->Required(), c.required);
    EXPECT_EQ(privacy->Missing(), c.required);
    EXPECT_TRUE(privacy->Accepted().empty());
    EXPECT_TRUE(privacy->Refused().empty());
    EXPECT_FALSE(privacy->UserIsCompliant());
    EXPECT_FALSE(privacy->AnalyticsConsent());
    EXPECT_FALSE(privacy->TargetedAdsConsent());
    EXPECT_TRUE(launch.told.empty());
    EXPECT_EQ(Stored(), "{}") << "a first launch always leaves its record behind";
  }
}

TEST(ConsentAnswers, OnlyTheExactCountryCodeOfChinaBringsItsOptIn) {
  struct Case {
    const char* country;
    Ids legislations;
  };
  for (const Case& c : std::vector<Case>{
           {"CN", {"PIPL"}}, {"cn", {}}, {"CHN", {}}, {" CN", {}}, {"US", {}}, {"", {}}})
    EXPECT_EQ(PrivacyService::LegislationsOf(c.country), c.legislations) << c.country;
}

TEST(ConsentAnswers, ALaterLaunchReadsTheAnswersBackInTheirStoredOrderAndAddsNoDefaults) {
  // A record stored before the start makes this a later launch. It holds the ads answer alone, so
  // the other two must stay missing and must not be written as refused.
  engine::StoredSettings::Instance().SetString(kStored, R"({"TARGETED_ADS_CONSENT":false})");
  Launch launch;
  auto privacy = launch.Start("CN");
  EXPECT_EQ(privacy->Refused(), Ids{kAds});
  EXPECT_EQ(privacy->Missing(), (Ids{kAnalytics, kPipl}));
  EXPECT_TRUE(launch.told.empty());
  EXPECT_EQ(Stored(), R"({"TARGETED_ADS_CONSENT":false})");

  // The opt-in is answered before analytics, the reverse of the order in Missing(), so the record
  // and Accepted() can be seen to follow the order of the answers.
  EXPECT_TRUE(privacy->SetConsent(kPipl, true));
  EXPECT_TRUE(privacy->SetConsent(kAnalytics, true));
  EXPECT_EQ(
      Stored(),
      R"({"TARGETED_ADS_CONSENT":false,"OPT_IN_CONSENT_PIPL":true,"ANALYTICS_CONSENT":true})");
  EXPECT_EQ(privacy->Accepted(), (Ids{kPipl, kAnalytics}));
  // Targeted ads are still refused here: once the three consents are answered, that refusal does
  // not stand in the way of compliance.
  EXPECT_TRUE(privacy->UserIsCompliant());
}

TEST(ConsentAnswers, AnAnswerIsKeptOnTheDiskBeforeAnyoneIsToldAndARepeatChangesNothing) {
  Launch launch;
  auto privacy = launch.Start("FR");
  const std::filesystem::path file = engine::StoredSettings::Instance().file();
  std::string onDiskWhenTold;
  // The listener opens a second settings object on the same file, so it sees what is on the disk
  // at that moment and not what the shared instance holds in memory.
  privacy->OnConsentStateChange().Add(
      [&](std::string, bool) { onDiskWhenTold = engine::StoredSettings(file).GetString(kStored); });

  EXPECT_TRUE(privacy->SetConsent(kAds, false));
  EXPECT_EQ(onDiskWhenTold, R"({"TARGETED_ADS_CONSENT":false})");
  EXPECT_EQ(launch.told, (std::vector<std::pair<std::string, bool>>{{kAds, false}}));
  EXPECT_EQ(privacy->Missing(), Ids{kAnalytics});
  EXPECT_EQ(privacy->Refused(), Ids{kAds});
  EXPECT_TRUE(privacy->HasResponse(kAds));
  EXPECT_FALSE(privacy->HasGivenConsent(kAds));
  // Starts as true, so that the false read below must have been written by TryGetResponse.
  bool accepted = true;
  EXPECT_TRUE(privacy->TryGetResponse(kAds, accepted));
  EXPECT_FALSE(accepted);
  EXPECT_FALSE(privacy->TryGetResponse(kAnalytics, accepted));
  EXPECT_FALSE(privacy->HasResponse(kAnalytics));

  // False means that nothing changed, and the count of announcements stays at 1. Turning the
  // answer to true further down is a change again and is announced.
  EXPECT_FALSE(privacy->SetConsent(kAds, false));
  EXPECT_EQ(launch.told.size(), 1u);

  EXPECT_TRUE(privacy->SetConsent(kAds, true));
  EXPECT_TRUE(privacy->TargetedAdsConsent());
  EXPECT_FALSE(privacy->AnalyticsConsent());
  EXPECT_EQ(launch.told.back(), (std::pair<std::string, bool>{kAds, true}));
}

TEST(ConsentAnswers, ForgettingTheAnswersWithdrawsTheGrantedOnesAndStoresEveryIdAsRefused) {
  Launch launch;
  auto privacy = launch.Start("IT");
  privacy->SetConsent(kAnalytics, true);
  privacy->SetConsent(kAds, false);
  // Drops the announcements of the two answers, which leaves those made by the reset.
  launch.told.clear();

  privacy->Reset();
  // Analytics goes from granted to refused and is announced. Ads were refused already, so
  // listeners have nothing new to hear.
  EXPECT_EQ(launch.told, (std::vector<std::pair<std::string, bool>>{{kAnalytics, false}}));
  // The record and the service differ on purpose of the test: the text says false for both ids,
  // yet neither counts as refused. Both are missing, so they are asked for again.
  EXPECT_EQ(Stored(), R"({"ANALYTICS_CONSENT":false,"TARGETED_ADS_CONSENT":false})");
  EXPECT_TRUE(privacy->Accepted().empty());
  EXPECT_TRUE(privacy->Refused().empty());
  EXPECT_EQ(privacy->Missing(), (Ids{kAnalytics, kAds}));
}

TEST(ConsentAnswers, ASecondStartIsRefused) {
  Launch launch;
  auto privacy = launch.Start("ES");
  engine::Task<bool> again = privacy->Init({});
  launch.scene.RunTicks(2);
  ASSERT_TRUE(again.failed());
  // The message is checked as well, so the error is caught by hand. Without FAIL, a result that
  // throws nothing would pass unnoticed.
  try {
    (void)again.result();
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "PrivacyService already initialized");
  }
  EXPECT_EQ(privacy->State(), DependencyState::Initialized);
}

// Covers three kinds of damage: text cut short, JSON that is not an object, and an object whose
// answer is a number. The 1 must not be taken for a yes.
TEST(ConsentAnswers, ADamagedRecordGrantsNothingAndIsAskedForAgain) {
  // Kept on purpose: a start that fails on an unreadable record would leave the game without
  // its privacy service; reading it as no answers at all is the safe way on.
  for (const char* damaged :
       {"{\"ANALYTICS_CONSENT\":tru", "[true]", R"({"ANALYTICS_CONSENT":1})"}) {
    SCOPED_TRACE(damaged);
    engine::ExpectErrorLog("the stored consents are unreadable");
    engine::StoredSettings::Instance().SetString(kStored, damaged);
    // Marks the dialog as already shown, so that the missing key below proves that the start
    // removed it.
    engine::StoredSettings::Instance().SetInt("DISPLAYED_LEGAL", 1);
    Launch launch;
    auto privacy = launch.Start("PT");
    EXPECT_FALSE(privacy->AnalyticsConsent());
    EXPECT_EQ(privacy->Missing(), (Ids{kAnalytics, kAds}));
    EXPECT_EQ(Stored(), "{}");
    EXPECT_FALSE(engine::StoredSettings::Instance().HasKey("DISPLAYED_LEGAL"))
        << "so the legal dialog asks again";
  }
}

TEST(ConsentAnswers, ALookupThatNeverAnswersIsGivenUpAfterTenSeconds) {
  TestScene scene("{name: Device}");
  scene.Build();
  // Built without Launch, whose Start expects the service to be ready after three ticks.
  PrivacyService privacy([] { return NeverAnswer(); });
  engine::Task<bool> init = privacy.Init({});
  // At 9.5 seconds the start still waits; at 10.5 it has given up on the lookup and succeeds with
  // the country unknown, which asks for two consents.
  scene.RunSeconds(9.5f);
  EXPECT_FALSE(init.done());
  EXPECT_EQ(privacy.State(), DependencyState::None);
  scene.RunSeconds(1);
  ASSERT_TRUE(init.done());
  EXPECT_TRUE(init.result());
  EXPECT_EQ(privacy.Required(), (Ids{kAnalytics, kAds}));
}

TEST(ConsentAnswers, ANetworkRequestIsBadOnlyWhenItTookLongerThanItsThreshold) {
  struct Case {
    double start, end, threshold;
    double duration;
    bool bad;
  };
  // The comparison is strict: 10.5 - 10 = 0.5 equals the threshold and is still good, while 11 -
  // 10 = 1 is over it. These values are exact in binary, so the equal case does not hang on
  // rounding.
  for (const Case& c : std::vector<Case>{
           {10, 10.25, 0.5, 0.25, false}, {10, 10.5, 0.5, 0.5, false}, {10, 11, 0.5, 1, true}}) {
    const NetworkUsageMessage usage(c.start, c.end, c.threshold);
    EXPECT_DOUBLE_EQ(usage.Duration(), c.duration);
    EXPECT_EQ(usage.BadConnection(), c.bad) << c.end;
  }
}

}  // namespace
}  // namespace game
