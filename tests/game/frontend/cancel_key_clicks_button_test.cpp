/*
 * Tests the component that turns the cancel key into a click on a chosen button, in three settings
 * of growing realism. The first sends key messages straight to the component, the second drives
 * nested screens with real key and pad events, and the third puts it on the consent dialog, where
 * a back press may only move the focus. Clicks are seen through a check box, a counting component
 * or the privacy service's state.
 */
#include "game/frontend/controls/cancel_key_clicks_button.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../player/input_rig.h"
#include "engine/input/key_code.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_toggle.h"
#include "game/core/services/dependency_locator.h"
#include "game/frontend/dialogs/legal_pop_up.h"
#include "game/services/privacy/privacy_service.h"

namespace game {
namespace {

// The way back is a check box here, so that each click it takes shows in its value.
class CancelKeyClicksButtonTest : public ::testing::Test {
 protected:
  bool clicked() { return scene["Menu/Back"].GetComponent<engine::UIToggle>()->value(); }
  // The key message goes straight to the object that carries the component, so neither focus nor
  // the keyboard plays a part in these tests.
  void Press(engine::KeyCode key) { scene["Menu/Chart"].Send("OnKey", engine::Code(key)); }

  engine::TestScene scene{R"(
    name: Menu
    children:
      - name: Chart
        components: [CancelKeyClicksButton: {button: ../Back}]
      - name: Back
        components: [UIToggle: {}]
  )"};
};

TEST_F(CancelKeyClicksButtonTest, TheCancelKeyClicksTheWayBackAndNoOtherKeyDoes) {
  scene.RunTicks(1);
  for (engine::KeyCode other : {engine::KeyCode::Return, engine::KeyCode::LeftArrow}) Press(other);
  EXPECT_FALSE(clicked());
  Press(engine::KeyCode::Escape);
  EXPECT_TRUE(clicked());
}

TEST_F(CancelKeyClicksButtonTest, AHiddenWayBackIsNotClicked) {
  scene.RunTicks(1);
  scene["Menu/Back"].SetActive(false);
  Press(engine::KeyCode::Escape);
  EXPECT_FALSE(clicked());
  // Back is shown again first, so that the second press is held back by the disabled component
  // alone and not by a hidden button.
  scene["Menu/Back"].SetActive(true);
  scene["Menu/Chart"].GetComponent<CancelKeyClicksButton>()->SetEnabled(false);
  Press(engine::KeyCode::Escape);
  EXPECT_FALSE(clicked());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A way back that counts its clicks; one that closes a pane also hides it and hands the focus
// back to the screen below, as a pane's CLOSE does.
class WayBack : public engine::Component {
 public:
  int clicks = 0;
  engine::Ref<engine::SceneObject> closes;
  engine::Ref<engine::SceneObject> focusAfter;
  void OnClick() {
    ++clicks;
    // Both references are optional. The screen's Back sets neither and only counts, while the
    // pane's Close hides the pane first and then moves the focus out of it.
    if (engine::SceneObject* pane = closes.TryGet()) pane->SetActive(false);
    if (engine::SceneObject* next = focusAfter.TryGet())
      engine::UiEventSystem::Get().SetSelected(next);
  }
  static void Describe(engine::Type<WayBack>& type) {
    type.Field("closes", &WayBack::closes, "")
        .Field("focusAfter", &WayBack::focusAfter, "")
        .Operation("OnClick", &WayBack::OnClick);
  }
};
// Lets the scene text below create a WayBack by name, with the fields and the click operation that
// Describe lists under the same names.
REGISTER_COMPONENT(WayBack, engine::Component);

// A screen whose BACK answers the cancel key from anywhere on it, with a pane open over it whose
// CLOSE answers from anywhere in the pane, through the real keys and pads.
class CancelKeyOnAScreenTest : public ::testing::Test {
 protected:
  int clicks(const char* path) { return rig.scene[path].GetComponent<WayBack>()->clicks; }
  void Focus(const char* path) { engine::UiEventSystem::Get().SetSelected(&rig.scene[path]); }
  // Frames run after the press and again after the release, so the input system sees both edges
  // and a second tap counts as a new press.
  void TapEscape() {
    rig.Key(SDLK_ESCAPE, true);
    rig.Frames();
    rig.Key(SDLK_ESCAPE, false);
    rig.Frames();
  }

  // Pane lies inside Screen and both answer from anywhere below them, so a focus on Volume is in
  // reach of both and the inner one has to win. The references in Close are relative to Close
  // itself: .. is Pane and ../../Item is the Item of Screen.
  InputRig rig{R"(
    - name: UI
      components: [UIRoot: {}]
      children:
        - name: Screen
          components: [CancelKeyClicksButton: {button: Back, anywhereBelow: true}]
          children:
            - name: Back
              position: [-400, 300, 0]
              components: [Widget: {width: 200, height: 60}, UiCollider: {}, UIKeyNavigation: {}, WayBack: {}]
            - name: Item
              components: [Widget: {width: 200, height: 60}, UiCollider: {}, UIKeyNavigation: {startsSelected: true}]
            - name: Pane
              components: [CancelKeyClicksButton: {button: Close, anywhereBelow: true}]
              children:
                - name: Close
                  position: [0, -200, 0]
                  components: [Widget: {width: 200, height: 60}, UiCollider: {}, UIKeyNavigation: {},
                               WayBack: {closes: .., focusAfter: ../../Item}]
                - name: Volume
                  position: [0, -100, 0]
                  components: [Widget: {width: 200, height: 20}, UiCollider: {}, UISlider: {value: 0.5},
                               UIKeyNavigation: {}]
  )"};
};

TEST_F(CancelKeyOnAScreenTest, EachPressGoesBackOneStepFromWhereverTheFocusIs) {
  rig.Frames();
  Focus("UI/Screen/Pane/Volume");
  TapEscape();
  EXPECT_EQ(clicks("UI/Screen/Pane/Close"), 1);
  EXPECT_FALSE(rig.scene["UI/Screen/Pane"].active());
  EXPECT_EQ(clicks("UI/Screen/Back"), 0) << "the press that closed the pane also left the screen";

  // Closing the pane put the focus on Item, which is below Screen but not below Pane. The same key
  // therefore reaches Back this time, and the count of Close stays at 1.
  TapEscape();
  EXPECT_EQ(clicks("UI/Screen/Back"), 1);
  EXPECT_EQ(clicks("UI/Screen/Pane/Close"), 1);
}

TEST_F(CancelKeyOnAScreenTest, APadsBackButtonGoesBackAndOtherKeysDoNot) {
  SDL_Joystick* pad = rig.PlugPad("Test Pad");
  // With the pane out of the way, Screen's component is the one left to answer, and the counts of
  // Back tell the whole story.
  rig.scene["UI/Screen/Pane"].SetActive(false);
  rig.Frames();
  for (SDL_Keycode other : {SDLK_RETURN, SDLK_LEFT, SDLK_p}) {
    rig.Key(other, true);
    rig.Frames();
    rig.Key(other, false);
    rig.Frames();
  }
  EXPECT_EQ(clicks("UI/Screen/Back"), 0);
  // A virtual button keeps its value until it is set again, so it is held for one round of frames
  // and then let go, like the keys above.
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
  rig.Frames();
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 0);
  rig.Frames();
  EXPECT_EQ(clicks("UI/Screen/Back"), 1);
}

TEST_F(CancelKeyOnAScreenTest, ASwitchedOffScreenDoesNotAnswer) {
  rig.Frames();
  Focus("UI/Screen/Item");
  // The component is disabled while the screen and its Back button stay active, so a missing click
  // is due to the switch and not to a hidden button.
  rig.scene["UI/Screen"].GetComponent<CancelKeyClicksButton>()->SetEnabled(false);
  TapEscape();
  EXPECT_EQ(clicks("UI/Screen/Back"), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The consent dialog as the loader shows it, over the real privacy service started where an
// opt-in is asked for: the cancel key must neither answer for the player nor close the dialog.
class CancelKeyOnTheConsentTest : public ::testing::Test {
 protected:
  CancelKeyOnTheConsentTest() {
    privacy = std::make_shared<PrivacyService>(
        []() -> engine::Task<std::optional<std::string>> { co_return std::string("CN"); });
    DependencyLocator::Register<IPrivacyService>(privacy);
    engine::Task<bool> init = privacy->Init({});
    EXPECT_TRUE(init.done());
    // Counts each consent change the service reports, so that an answer given and then taken back
    // would still be noticed.
    privacy->OnConsentStateChange().Add([this](const std::string&, bool) { ++changes; });
  }
  const LegalPopUp& dialog() { return *rig->scene["UI/Dialog"].GetComponent<LegalPopUp>(); }
  const engine::SceneObject* focus() { return engine::UiEventSystem::Get().selected(); }

  std::shared_ptr<PrivacyService> privacy;
  int changes = 0;
  // Made after the service, so that the dialog finds it.
  std::unique_ptr<InputRig> rig = std::make_unique<InputRig>(R"(
    - name: UI
      components: [UIRoot: {}]
      children:
        - name: Dialog
          components:
            - LegalPopUp: {optInMissingOnDismiss: true, analyticsToggles: [Analytics],
                           adToggles: [Ads], dismissButton: Accept}
            - CancelKeyClicksButton: {button: Accept, anywhereBelow: true, onlyFocusButton: true}
          children:
            - name: Analytics
              position: [0, 100, 0]
              components: [Widget: {width: 44, height: 44}, UiCollider: {}, UIToggle: {},
                           UIKeyNavigation: {startsSelected: true}]
            - name: Ads
              components: [Widget: {width: 44, height: 44}, UiCollider: {}, UIToggle: {},
                           UIKeyNavigation: {}]
            - name: Accept
              position: [0, -150, 0]
              components: [Widget: {width: 200, height: 60}, UiCollider: {}, UIButton: {},
                           UIKeyNavigation: {}]
  )");
};

TEST_F(CancelKeyOnTheConsentTest, EscapeAndThePadsBackButtonOnlyMoveTheFocusToTheButton) {
  SDL_Joystick* pad = rig->PlugPad("Test Pad");
  rig->Frames(2);
  // Analytics is marked startsSelected and gets the focus without help. This shows that navigation
  // is running before any back press is tried.
  ASSERT_EQ(focus(), &rig->scene["UI/Dialog/Analytics"]);
  const std::vector<std::string> missing = privacy->Missing();
  // Something must still be unanswered here, or the later comparison with this list could not show
  // that a back press left the answers alone.
  ASSERT_FALSE(missing.empty());

  // Each entry takes the pressed state, so the loop can run the same press and release on the
  // keyboard and on the pad.
  const std::function<void(bool)> presses[] = {
      [&](bool down) { rig->Key(SDLK_ESCAPE, down); },
      [&](bool down) { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, down); }};
  for (const auto& press : presses) {
    // The focus goes back to Ads for each device; otherwise the pad would start on Accept, where
    // the keyboard round left it, and prove no move.
    engine::UiEventSystem::Get().SetSelected(&rig->scene["UI/Dialog/Ads"]);
    // The first press moves the focus from Ads to Accept. The second finds it already there, which
    // is the case where a back press could most easily turn into a click.
    for (int twice = 0; twice < 2; ++twice) {
      press(true);
      rig->Frames();
      press(false);
      rig->Frames();
    }
    EXPECT_EQ(focus(), &rig->scene["UI/Dialog/Accept"]);
    EXPECT_FALSE(dialog().Dismissed()) << "a back press closed the consent dialog";
    EXPECT_EQ(privacy->Missing(), missing) << "a back press answered for the player";
    EXPECT_EQ(changes, 0);
  }

  // The player's own press of the button still goes on.
  rig->scene["UI/Dialog/Accept"].Send("OnClick");
  // No toggle was touched, yet nothing is missing afterwards: with optInMissingOnDismiss set, the
  // click on Accept settles the open consents as it closes the dialog.
  EXPECT_TRUE(dialog().Dismissed());
  EXPECT_TRUE(privacy->Missing().empty());
}

}  // namespace
}  // namespace game
