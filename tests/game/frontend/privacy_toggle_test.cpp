/*
 * Runs option toggles against a real privacy service and checks that state flows both ways without
 * echoing. Start seeds the stored consents, brings the service up, builds the scene and then
 * connects the toggles to their bindings. From there a test either changes a consent in the
 * service and watches the toggles, or flips a toggle and watches the service. The recorded consent
 * events reveal a write that the final values alone could hide.
 */
#include "game/frontend/options/privacy_toggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_toggle.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/privacy/privacy_service.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// Three toggles over the real privacy service, each bound to its `UpdateConsent` as the scene
// binds it, and the player's consents as given.
class PrivacyToggleTest : public ::testing::Test {
 protected:
  // The order matters: the consents are stored before Init, and the service is registered and
  // listened to before the scene is built, so a write made while the toggles come up would land in
  // events. A failed ASSERT here leaves only this helper, not the calling test.
  void Start(const char* consents) {
    engine::StoredSettings::Instance().SetString("legalConsents", consents);
    // The country lookup returns without awaiting anything, which lets the test expect Init to be
    // done at once.
    privacy = std::make_shared<PrivacyService>(
        []() -> engine::Task<std::optional<std::string>> { co_return std::string("DE"); });
    DependencyLocator::Register<IPrivacyService>(privacy);
    ASSERT_TRUE(privacy->Init({}).done());
    privacy->OnConsentStateChange().Add([this](const std::string& id, bool value) {
      events.push_back(id + (value ? "=1" : "=0"));
    });
    scene.Build();
    for (const char* name : {"Analytics", "Ads", "Both"}) {
      engine::SceneObject& object = scene[std::string("Options/") + name];
      auto* binding = object.GetComponent<PrivacyToggle>();
      // The binding is captured by value because the loop variable is gone by the time the toggle
      // changes.
      object.GetComponent<engine::UIToggle>()->OnChanged.Add(
          &object, [binding](bool) { binding->UpdateConsent(); });
    }
  }
  engine::UIToggle& toggle(const char* name) {
    return *scene[std::string("Options/") + name].GetComponent<engine::UIToggle>();
  }

  // Members are destroyed in reverse order, so the scene and its toggles go before the events list
  // and this reference to the service.
  std::shared_ptr<PrivacyService> privacy;
  Strings events;
  engine::TestScene scene{R"(
    name: Options
    children:
      - {name: Analytics, components: [UIToggle: {}, PrivacyToggle: {category: Analytics}]}
      - {name: Ads, components: [UIToggle: {}, PrivacyToggle: {category: Advertising}]}
      - {name: Both, components: [UIToggle: {}, PrivacyToggle: {category: Both}]}
  )"};
};

TEST_F(PrivacyToggleTest, ShowsTheAnswersWithoutWritingAny) {
  Start(R"({"ANALYTICS_CONSENT":true,"TARGETED_ADS_CONSENT":false})");
  EXPECT_TRUE(toggle("Analytics").value());
  EXPECT_FALSE(toggle("Ads").value());
  EXPECT_TRUE(toggle("Both").value());                               // either consent is enough
  // Had the Both toggle written its "on" state back, it would have granted the ads consent and
  // this list would be empty.
  EXPECT_EQ(privacy->Refused(), (Strings{"TARGETED_ADS_CONSENT"}));  // Both granted nothing
  EXPECT_TRUE(events.empty());
}

TEST_F(PrivacyToggleTest, FollowsAChangeMadeElsewhereWithoutWritingItBack) {
  Start(R"({"ANALYTICS_CONSENT":false,"TARGETED_ADS_CONSENT":false})");
  privacy->SetConsent("TARGETED_ADS_CONSENT", true);
  EXPECT_TRUE(toggle("Ads").value());
  EXPECT_TRUE(toggle("Both").value());
  EXPECT_FALSE(toggle("Analytics").value());
  EXPECT_FALSE(privacy->AnalyticsConsent());  // the Both toggle moved, and granted nothing
  // Two toggles moved but only the outside change is recorded; an echo from either would add an
  // entry or grant analytics.
  EXPECT_EQ(events, (Strings{"TARGETED_ADS_CONSENT=1"}));
}

TEST_F(PrivacyToggleTest, ThePlayersSwitchWritesTheAnswer) {
  Start(R"({"ANALYTICS_CONSENT":true,"TARGETED_ADS_CONSENT":true})");
  toggle("Ads").SetValue(false);
  EXPECT_FALSE(privacy->TargetedAdsConsent());
  // Analytics is still granted, so one remaining consent keeps this toggle on.
  EXPECT_TRUE(toggle("Both").value());

  // Drops the event from switching Ads off, so the next check sees only what the Both toggle
  // causes.
  events.clear();
  toggle("Both").SetValue(false);  // withdraws both
  EXPECT_FALSE(privacy->AnalyticsConsent());
  EXPECT_FALSE(toggle("Analytics").value());
  // The ads consent was already false, so withdrawing it again raises no event and only analytics
  // is reported.
  EXPECT_EQ(events, (Strings{"ANALYTICS_CONSENT=0"}));
}

}  // namespace
}  // namespace game
