/*
 * Pins down which consents are asked for, how answers are stored and announced, and how a country
 * is read from the locale variables. The fixture gives the service a fixed country look-up,
 * completes Init by ticking a world, and records each announced change as "ID=1" or "ID=0".
 * Answers persist as a JSON object under "legalConsents" in the stored settings, so a second Start
 * within a test behaves like a later launch. A service accepts Init once, which is why Start
 * builds a new one each time.
 */
#include "game/services/privacy/privacy_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "game/services/privacy/locale_country.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// A service that answers with a fixed country, or none, one tick after being asked.
class PrivacyServiceTest : public ::testing::Test {
 protected:
  // Replaces the service but leaves the stored settings and `events` as they are; tests that need
  // either empty clear it themselves. The listener is added before Init so that a change announced
  // while loading would be caught as well.
  engine::Task<bool> Start(const std::optional<std::string>& country) {
    // The coroutine reads `country` through the lambda object after its one-tick wait, so that
    // object has to outlive the wait.
    service.emplace([country]() -> engine::Task<std::optional<std::string>> {
      co_await engine::NextFrame();
      co_return country;
    });
    service->OnConsentStateChange().Add([this](const std::string& id, bool value) {
      events.push_back(id + (value ? "=1" : "=0"));
    });
    engine::Task<bool> init = service->Init({});
    for (int i = 0; i < 5 && !init.done(); ++i) world.Tick();
    EXPECT_TRUE(init.done());
    return init;
  }
  // The fallback text tells a key that was never written from a stored empty object.
  std::string Stored() { return settings().GetString("legalConsents", "<absent>"); }
  static engine::StoredSettings& settings() { return engine::StoredSettings::Instance(); }

  engine::World world;
  std::optional<PrivacyService> service;
  Strings events;
};

TEST_F(PrivacyServiceTest, AssumesNoConsentOnAFirstLaunchInAnyLanguageOrCountry) {
  // The desktop's own locale decides the country, as in the game, from an empty store each time.
  const char* locales[] = {"de_DE.UTF-8", "de_AT@euro", "en_US.UTF-8", "en_GB",
                           "en",          "C",          "es_ES.UTF-8", "es_MX",
                           "fr_FR.UTF-8", "fr_CA",      "ja_JP.UTF-8", "ko_KR.UTF-8",
                           "pt_BR.UTF-8", "pt_PT",      "it_IT.UTF-8"};
  // LC_ALL and LC_MESSAGES take precedence over LANG, so they are emptied to let each locale in
  // the loop decide.
  setenv("LC_ALL", "", 1);
  setenv("LC_MESSAGES", "", 1);
  for (const char* locale : locales) {
    settings().DeleteAll();
    events.clear();
    setenv("LANG", locale, 1);
    // Built without a look-up, unlike in Start, which would supply a fixed country and bypass the
    // locale.
    service.emplace();
    service->OnConsentStateChange().Add([this](const std::string& id, bool value) {
      events.push_back(id + (value ? "=1" : "=0"));
    });
    engine::Task<bool> init = service->Init({});
    for (int i = 0; i < 5 && !init.done(); ++i) world.Tick();
    ASSERT_TRUE(init.done()) << locale;
    EXPECT_TRUE(init.result()) << locale;
    EXPECT_EQ(service->State(), DependencyState::Initialized) << locale;
    EXPECT_TRUE(service->Accepted().empty()) << locale;
    // Unanswered consents are Missing, not Refused, though the consent getters below answer false
    // for them too.
    EXPECT_EQ(service->Missing(), (Strings{"ANALYTICS_CONSENT", "TARGETED_ADS_CONSENT"})) << locale;
    EXPECT_FALSE(service->UserIsCompliant()) << locale;
    EXPECT_FALSE(service->AnalyticsConsent()) << locale;
    EXPECT_FALSE(service->TargetedAdsConsent()) << locale;
    EXPECT_TRUE(events.empty()) << locale;
    // Init writes an empty object even when nothing has been answered, and announces nothing for
    // it.
    EXPECT_EQ(Stored(), "{}") << locale;
  }
  unsetenv("LANG");
}

TEST_F(PrivacyServiceTest, AsksForEverythingInChinaAndWhereTheCountryIsUnknown) {
  // The lists are compared in order: the two general consents come first, and China adds its own
  // at the end. An unknown country still lets Init succeed, with the general two required.
  const struct {
    std::optional<std::string> country;
    Strings required;
  } cases[] = {
      {"CN", {"ANALYTICS_CONSENT", "TARGETED_ADS_CONSENT", "OPT_IN_CONSENT_PIPL"}},
      {std::nullopt, {"ANALYTICS_CONSENT", "TARGETED_ADS_CONSENT"}},
  };
  for (const auto& c : cases) {
    settings().DeleteAll();
    events.clear();
    EXPECT_TRUE(Start(c.country).result());
    EXPECT_EQ(service->Required(), c.required);
    EXPECT_EQ(service->Missing(), c.required);
    EXPECT_TRUE(service->Accepted().empty());
    EXPECT_FALSE(service->AnalyticsConsent());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Stored(), "{}");
  }
}

TEST_F(PrivacyServiceTest, KeepsTheStoredAnswersOfAnEarlierLaunchWherever) {
  settings().SetString("legalConsents", "{}");
  EXPECT_TRUE(Start("DE").result());
  EXPECT_TRUE(service->Accepted().empty());
  EXPECT_EQ(service->Missing(), (Strings{"ANALYTICS_CONSENT", "TARGETED_ADS_CONSENT"}));

  // Answers given earlier carry over when the country changes from DE to CN. Only the consent that
  // China adds is left to ask for, and loading answers is not announced as a change.
  settings().SetString("legalConsents",
                       R"({"TARGETED_ADS_CONSENT":false,"ANALYTICS_CONSENT":true})");
  EXPECT_TRUE(Start("CN").result());
  EXPECT_EQ(service->Accepted(), (Strings{"ANALYTICS_CONSENT"}));
  EXPECT_EQ(service->Refused(), (Strings{"TARGETED_ADS_CONSENT"}));
  EXPECT_EQ(service->Missing(), (Strings{"OPT_IN_CONSENT_PIPL"}));
  EXPECT_TRUE(events.empty());
}

TEST_F(PrivacyServiceTest, GrantsNothingAndAsksAgainWhenTheStoredAnswersAreUnreadable) {
  engine::ExpectErrorLog("the stored consents are unreadable");
  // Three ways to be unreadable: JSON cut short, a number where a boolean belongs, and an array
  // instead of an object. Each discards the whole record; the 1 is not taken as a yes.
  for (const char* text : {"{\"ANALYTICS_CONSENT\":tru", R"({"ANALYTICS_CONSENT":1})", "[]"}) {
    settings().SetString("legalConsents", text);
    // Set beforehand so that Init can be seen to remove it together with the unreadable answers.
    settings().SetInt("DISPLAYED_LEGAL", 1);
    EXPECT_TRUE(Start("DE").result()) << text;
    EXPECT_TRUE(service->Accepted().empty()) << text;
    EXPECT_FALSE(settings().HasKey("DISPLAYED_LEGAL")) << text;
    EXPECT_EQ(Stored(), "{}") << text;
  }
}

TEST_F(PrivacyServiceTest, RefusesASecondInit) {
  Start("DE");
  // The call itself does not throw. The refusal travels in the task, which has failed within one
  // tick, and result() raises it as a logic_error.
  engine::Task<bool> again = service->Init({});
  world.Tick();
  ASSERT_TRUE(again.done());
  EXPECT_TRUE(again.failed());
  EXPECT_THROW(again.result(), std::logic_error);
}

TEST_F(PrivacyServiceTest, RecordsOnlyChangedAnswersAndTellsRefusalsFromMissingOnes) {
  Start("CN");
  // The return value tells whether the answer changed. Going from unanswered to refused is a
  // change; repeating the refusal is not, and adds no event.
  EXPECT_TRUE(service->SetConsent("OPT_IN_CONSENT_PIPL", false));
  EXPECT_FALSE(service->SetConsent("OPT_IN_CONSENT_PIPL", false));
  EXPECT_EQ(events, (Strings{"OPT_IN_CONSENT_PIPL=0"}));
  EXPECT_EQ(service->Refused(), (Strings{"OPT_IN_CONSENT_PIPL"}));
  EXPECT_EQ(service->Missing(), (Strings{"ANALYTICS_CONSENT", "TARGETED_ADS_CONSENT"}));
  EXPECT_TRUE(service->HasResponse("OPT_IN_CONSENT_PIPL"));
  EXPECT_FALSE(service->HasGivenConsent("OPT_IN_CONSENT_PIPL"));
  // Starts as true so that the false below can only have been written by TryGetResponse.
  bool accepted = true;
  EXPECT_TRUE(service->TryGetResponse("OPT_IN_CONSENT_PIPL", accepted));
  EXPECT_FALSE(accepted);
  EXPECT_FALSE(service->TryGetResponse("ANALYTICS_CONSENT", accepted));
  EXPECT_EQ(Stored(), R"({"OPT_IN_CONSENT_PIPL":false})");
}

TEST_F(PrivacyServiceTest, ResetStoresEveryAnswerAsARefusalAndForgetsThemInMemory) {
  Start("CN");
  service->SetConsent("ANALYTICS_CONSENT", true);
  service->SetConsent("TARGETED_ADS_CONSENT", false);
  events.clear();
  service->Reset();
  // Only the accepted consent changes when Reset turns the answers into refusals, so one event is
  // sent; the ads answer was false already.
  EXPECT_EQ(events, (Strings{"ANALYTICS_CONSENT=0"}));
  // The store keeps a refusal for each answered consent, while memory forgets them and reports all
  // three as missing. The China consent was never answered and is not added to the store.
  EXPECT_EQ(Stored(), R"({"ANALYTICS_CONSENT":false,"TARGETED_ADS_CONSENT":false})");
  EXPECT_EQ(service->Missing().size(), 3u);
  EXPECT_FALSE(service->HasResponse("TARGETED_ADS_CONSENT"));
}

TEST_F(PrivacyServiceTest, ResetKeepsRefusalsThatWereRefusalsAlreadyAndTheNextLaunchGrantsNothing) {
  Start("DE");
  service->SetConsent("ANALYTICS_CONSENT", false);
  service->SetConsent("TARGETED_ADS_CONSENT", false);
  events.clear();
  service->Reset();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Stored(), R"({"ANALYTICS_CONSENT":false,"TARGETED_ADS_CONSENT":false})");

  // Memory and store differ after Reset, so a relaunch is needed to show that the stored refusals
  // load as refusals and grant nothing.
  EXPECT_TRUE(Start("DE").result());
  EXPECT_TRUE(service->Accepted().empty());
  EXPECT_FALSE(service->AnalyticsConsent());
  EXPECT_FALSE(service->TargetedAdsConsent());
}

TEST(LocaleCountry, TakesTheTerritoryOfALocaleName) {
  // The territory is the two letters after the underscore, in capitals, with an encoding or "@"
  // suffix cut off: "de_at@euro" gives AT. Names without an underscore give none, and neither does
  // the three-letter "en_CHN".
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"zh_CN.UTF-8", "CN"},   {"de_at@euro", "AT"}, {"en_GB", "GB"},          {"C", std::nullopt},
      {"POSIX", std::nullopt}, {"en", std::nullopt}, {"en_CHN", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [locale, territory] : cases) {
    EXPECT_EQ(LocaleCountry::TerritoryOf(locale), territory) << locale;
  }
  setenv("LC_ALL", "", 1);
  // The empty LC_ALL is passed over, and LC_MESSAGES then wins over LANG: CN, not DE.
  setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(LocaleCountry::Current(), "CN");
}

TEST(PrivacyService, FindsLegislationOnlyForChinaExactly) {
  EXPECT_EQ(PrivacyService::LegislationsOf("CN"), (Strings{"PIPL"}));
  // The match is exact, so a country code has to arrive as two capitals; TerritoryOf already
  // delivers it in that form.
  for (const char* country : {"cn", "CHN", "DE", ""}) {
    EXPECT_TRUE(PrivacyService::LegislationsOf(country).empty()) << country;
  }
}

}  // namespace
}  // namespace game
