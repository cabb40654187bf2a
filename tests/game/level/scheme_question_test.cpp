// The question of how to fly, put each time a script reaches it while the player has a choice.

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/scripting/display_widget_state.h"
#include "game/player/controls/control_manager.h"
#include "game/progress/player_manager.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// Runs a script of two question states and an empty last one, and checks that the question comes
// up at both. Two control schemes for the same platform give the player a choice. The player
// manager is initialised and the schemes are collected before ChangeState enters the first state.
// Each visit then finds the pop-up, switches it off as an answer and runs a tick, which takes the
// sequence on.
TEST(SchemeQuestion, IsPutAgainAtEachVisitWhileThePlayerHasAChoice) {
  TestScene scene(R"(
- name: GUI
  components: [GUISystem]
- {name: HUD}
- {name: Players, components: [PlayerManager]}
- name: Controls
  components: [ControlManager]
  children:
    - {name: Mouse, components: [ControlScheme: {enumID: KeyboardMouse, supportedPlatforms: [Standalone]}]}
    - {name: Pad, components: [ControlScheme: {enumID: XboxController, supportedPlatforms: [Standalone]}]}
- name: Script
  components: [GameObjectStateMachine: {useStateSequence: true, stateSequence: [Ask, Again, Done]}]
  children:
    - {name: Ask, active: false, components: [DisplaySelectControlSchemeWidgetState: {widgetPrefab: {template: Tip}}]}
    - {name: Again, active: false, components: [DisplaySelectControlSchemeWidgetState: {widgetPrefab: {template: Tip}}]}
    - {name: Done, active: false}
)");
  scene.AddTemplate("Tip", "name: Tip\n");
  scene.Build();
  scene["Players"].GetComponent<PlayerManager>()->Initialize();
  scene["Controls"].GetComponent<ControlManager>()->PopulateControlSchemes();
  auto& machine = *scene["Script"].GetComponent<GameObjectStateMachine>();

  machine.ChangeState();
  for (const char* visit : {"Ask", "Again"}) {
    ASSERT_EQ(machine.currentStateName(), visit);
    SceneObject* asked = scene.Find("Tip");
    ASSERT_NE(asked, nullptr) << visit;
    asked->SetParent(&scene["HUD"]);
    asked->SetActive(false);  // answered: the pop-up goes back to the pool
    // The state notices the answer in this tick and hands over to the next one; without it the
    // second pass would still find Ask.
    scene.RunTicks(1);
  }
  EXPECT_EQ(machine.currentStateName(), "Done");
}

}  // namespace
}  // namespace game
