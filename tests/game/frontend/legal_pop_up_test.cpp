/*
 * Runs the legal dialog against the real privacy service: a test starts the service for a country,
 * sets toggles as a player would, dismisses the dialog and reads what the service holds as
 * accepted, refused or missing. Start comes first in each test, because it creates and registers
 * the service before it builds the scene. The country decides which consents are asked for: the CN
 * tests deal with OPT_IN_CONSENT_PIPL besides the two that have toggles.
 */
#include "game/frontend/dialogs/legal_pop_up.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_toggle.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/privacy/privacy_service.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kBothAccepted = R"({"ANALYTICS_CONSENT":true,"TARGETED_ADS_CONSENT":true})";

// The real privacy service, started in the given country, and the dialog over it.
class LegalPopUpTest : public ::testing::Test {
 protected:
  // Stored answers stand for an earlier launch; none is a first launch.
  void Start(const std::string& country, const std::string& stored = "") {
    // Written before the service is created and initialised, so that it starts out from these
    // answers.
    if (!stored.empty()) engine::StoredSettings::Instance().SetString("legalConsents", stored);
    // Copying country into the lambda keeps it valid after Start returns, since the parameter is
    // only a reference.
    privacy = std::make_shared<PrivacyService>(
        [country]() -> engine::Task<std::optional<std::string>> { co_return country; });
    DependencyLocator::Register<IPrivacyService>(privacy);
    engine::Task<bool> init = privacy->Init({});
    // The country is given without suspending, so initialisation has to be finished at once;
    // nothing here would resume it later.
    ASSERT_TRUE(init.done());
    // Attached after Init, so the list holds only later changes, each as the consent's id with =1
    // for accepted or =0 for refused.
    privacy->OnConsentStateChange().Add([this](const std::string& id, bool value) {
      events.push_back(id + (value ? "=1" : "=0"));
    });
    // Comes last, so that the dialog finds the service already registered.
    scene.Build();
  }
  engine::UIToggle& toggle(const char* name) {
    return *scene[std::string("Legal/") + name].GetComponent<engine::UIToggle>();
  }
  void ClickDismiss() { scene["Legal/Dismiss"].Send("OnClick"); }

  std::shared_ptr<PrivacyService> privacy;
  Strings events;
  engine::TestScene scene{R"(
    name: Legal
    components:
      - LegalPopUp: {optInMissingOnDismiss: true, analyticsToggles: [Analytics],
                     adToggles: [Ads], dismissButton: Dismiss, adsRelated: [AdsNote],
                     noAdsRelated: [NoAdsNote]}
    children:
      - {name: Analytics, components: [UIToggle: {}]}
      - {name: Ads, components: [UIToggle: {}]}
      - {name: Dismiss, components: [UIButton: {}]}
      - {name: AdsNote, active: false}
      - {name: NoAdsNote}
  )"};
};

TEST_F(LegalPopUpTest, StoresAToggleLeftOffAsARefusalAndOptsInOnlyTheRest) {
  Start("CN");
  EXPECT_FALSE(toggle("Analytics").value());
  EXPECT_FALSE(toggle("Ads").value());
  toggle("Analytics").SetValue(true);
  // Analytics is ticked and ads left alone. Dismissing stores the untouched toggle as a refusal,
  // not as missing, and with optInMissingOnDismiss set it also accepts the consent that has no
  // toggle.
  ClickDismiss();

  EXPECT_TRUE(scene["Legal"].GetComponent<LegalPopUp>()->Dismissed());
  EXPECT_EQ(privacy->Accepted(), (Strings{"ANALYTICS_CONSENT", "OPT_IN_CONSENT_PIPL"}));
  EXPECT_EQ(privacy->Refused(), (Strings{"TARGETED_ADS_CONSENT"}));
  EXPECT_TRUE(privacy->UserIsCompliant());
}

TEST_F(LegalPopUpTest, WithoutTheOptInLeavesTheLegalConsentUnansweredAndAlwaysStoresBoth) {
  Start("CN");
  scene["Legal"].GetComponent<LegalPopUp>()->optInMissingOnDismiss = false;
  ClickDismiss();
  // The order counts in these comparisons: ads are stored before analytics, and the events below
  // come in the same order.
  EXPECT_EQ(privacy->Refused(), (Strings{"TARGETED_ADS_CONSENT", "ANALYTICS_CONSENT"}));
  EXPECT_EQ(privacy->Missing(), (Strings{"OPT_IN_CONSENT_PIPL"}));
  EXPECT_EQ(events, (Strings{"TARGETED_ADS_CONSENT=0", "ANALYTICS_CONSENT=0"}));
}

TEST_F(LegalPopUpTest, ShowsTheAdObjectsOnAPlatformWithAdsAndForgetsTogglesOnceClosed) {
  Start("DE", kBothAccepted);
  // Compared with the platform constant instead of a fixed value, so the test holds on platforms
  // with and without ads.
  EXPECT_EQ(scene["Legal/AdsNote"].activeSelf(), QLConfig::PlatformSupportsAds);
  EXPECT_EQ(scene["Legal/NoAdsNote"].activeSelf(), !QLConfig::PlatformSupportsAds);

  // Closing has to come before the toggle changes. The later Dismiss then finds no toggle to read,
  // and the stored acceptance of analytics stands.
  scene["Legal"].SetActive(false);
  toggle("Analytics").SetValue(false);  // the dialog is closed: not an answer to it
  scene["Legal"].GetComponent<LegalPopUp>()->Dismiss();
  EXPECT_TRUE(privacy->AnalyticsConsent());
}

TEST_F(LegalPopUpTest, TicksNothingOnAFirstLaunchAndStoresOnlyWhatThePlayerTicked) {
  Start("DE");
  EXPECT_FALSE(toggle("Analytics").value());
  EXPECT_FALSE(toggle("Ads").value());
  toggle("Ads").SetValue(true);
  ClickDismiss();
  EXPECT_EQ(privacy->Accepted(), (Strings{"TARGETED_ADS_CONSENT"}));
  EXPECT_EQ(privacy->Refused(), (Strings{"ANALYTICS_CONSENT"}));
  // In DE the two answers are enough, even with one refused; no opt-in is added as it is in CN.
  EXPECT_TRUE(privacy->UserIsCompliant());
}

TEST_F(LegalPopUpTest, ShowsTheStoredAnswersAndChangesOnlyWhatThePlayerChanged) {
  Start("DE", kBothAccepted);
  // Drops whatever was raised while the dialog was built, so that only the player's changes are
  // counted.
  events.clear();
  EXPECT_TRUE(toggle("Analytics").value());
  EXPECT_TRUE(toggle("Ads").value());
  toggle("Ads").SetValue(false);
  toggle("Analytics").SetValue(false);
  toggle("Analytics").SetValue(true);  // and back: as it was
  ClickDismiss();
  // Analytics went from true to false and back, so it equals the stored answer and raises nothing;
  // only ads really changed.
  EXPECT_EQ(events, (Strings{"TARGETED_ADS_CONSENT=0"}));

  ClickDismiss();  // again: nothing more to change
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(LegalPopUpTest, CanBeShownAgainAfterAReset) {
  Start("DE");
  LegalPopUp& dialog = *scene["Legal"].GetComponent<LegalPopUp>();
  // Dismissed directly, without the button. The reset has to clear the dismissed state for the
  // dialog to be used a second time.
  dialog.Dismiss();
  EXPECT_TRUE(dialog.Dismissed());
  dialog.ResetComponent();
  EXPECT_FALSE(dialog.Dismissed());
}

}  // namespace
}  // namespace game
