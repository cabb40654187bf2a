// The states that show a widget and move on once the player has closed it.

#include "game/level/scripting/display_widget_state.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/player/controls/control_manager.h"
#include "game/player/schemes/control_scheme.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A script whose first state carries the widget state a test authors, a HUD to hang the shown
// widget under, and a control manager with one selected scheme.
class WidgetStateTest : public ::testing::Test {
 protected:
  explicit WidgetStateTest(std::string_view state)
      : scene(std::string(R"(
- name: GUI
  components: [GUISystem]
- {name: HUD}
- name: Controls
  components: [ControlManager]
- name: Scheme
  active: false
  components: [ControlScheme: {enumID: OnScreenDualSticks}]
- name: Script
  components: [GameObjectStateMachine: {useStateSequence: true, stateSequence: [Show, Next]}]
  children:
    - name: Show
      active: false
      components: [)") +
              std::string(state) + R"(]
    - {name: Next, active: false}
)") {
    scene.AddTemplate("Tip", "name: Tip\n");
    scene.Build();
    ControlManager::instance->selectedControlScheme = scene["Scheme"].GetComponent<ControlScheme>();
  }
  void Enter() { machine().ChangeState(); }
  GameObjectStateMachine& machine() {
    return *scene["Script"].GetComponent<GameObjectStateMachine>();
  }
  // The widget the state put up, moved under the HUD as the GUI would place it.
  SceneObject& Shown() {
    SceneObject* tip = scene.Find("Tip");
    EXPECT_NE(tip, nullptr);
    tip->SetParent(&scene["HUD"]);
    return *tip;
  }

  TestScene scene;
};

class ControlSchemeInfo : public WidgetStateTest {
 protected:
  ControlSchemeInfo()
      : WidgetStateTest("DisplayControlSchemeInfoState: {widgetToDisplay: AimInfo}") {
    scene["Scheme"].GetComponent<ControlScheme>()->aimInputDeviceInfoWidget =
        scene.library().LoadTemplate("Tip");
  }
};

TEST_F(ControlSchemeInfo, AHiddenHudIsNotAClosedWidget) {
  Enter();
  SceneObject& tip = Shown();
  scene["HUD"].SetActive(false);  // a pause hides the HUD
  scene.RunTicks(3);
  EXPECT_EQ(machine().currentStateName(), "Show");
  scene["HUD"].SetActive(true);

  tip.SetActive(false);  // the player closes it
  scene.RunTicks(1);
  EXPECT_EQ(machine().currentStateName(), "Next");
}

TEST_F(ControlSchemeInfo, AWidgetStillShownWhenTheStateIsLeftGoesWithIt) {
  Enter();
  SceneObject& tip = Shown();
  machine().ChangeState(std::string("Next"));
  scene.RunTicks(1);
  EXPECT_FALSE(scene.Find("Tip") && tip.activeSelf());
}

class SelectControlScheme : public WidgetStateTest {
 protected:
  SelectControlScheme()
      : WidgetStateTest("DisplaySelectControlSchemeWidgetState: {widgetPrefab: {template: Tip}}") {}
};

TEST_F(SelectControlScheme, MovesOnAtOnceWhenThePlayerHasNoChoice) {
  ControlManager::instance->useAutomaticControlSchemeSelection = true;
  Enter();
  EXPECT_EQ(machine().currentStateName(), "Next");
  EXPECT_EQ(scene.Find("Tip"), nullptr);
}

}  // namespace
}  // namespace game
