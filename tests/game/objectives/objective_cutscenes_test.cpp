/*
 * Checks that a display component makes its cut-scene from a template as its own child, hands it
 * the objective and gets the camera to look at that objective's ship. The ship is assigned only
 * after the scene is built, so the test has to enter the camera's state a second time before the
 * camera can be checked.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/objectives/cutscenes/display_player_objective_cut_scene.h"
#include "game/objectives/cutscenes/player_objective_cutscene.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/world/camera/fix_positioned_follow_camera_rig.h"
#include "game/world/ships/cargo_ship.h"

namespace game {
namespace {

TEST(DisplayPlayerObjectiveCutScene, PlaysTheCutSceneWithItsCameraOnTheObjectivesShip) {
  engine::TestScene scene(R"(
    - name: Ship
      components: [CargoShip]
    - name: Escort
      components: [PlayerObjective: {settings: {startTrigger: ExternalTrigger}}]
    - name: Display
      components: [DisplayPlayerObjectiveCutScene: {playerObjectiveToInsert: /Escort,
                                                    cutSceneGameObjectPrefab: {template: Sweep}}]
  )");
  // The template has to be known before Build, which makes the cut-scene from it.
  scene.AddTemplate("Sweep", R"(
    name: Sweep
    components:
      - PlayerObjectiveCutscene
      - GameObjectStateMachine: {useStateSequence: true, stateSequence: [Circle]}
    children:
      - name: Circle
        active: false
        components: [BindEventCameraToObjectiveCutScene: {eventCamera: Camera}]
        children: [{name: Camera, components: [FixPositionedFollowCameraRig]}]
  )");
  scene.Build();
  scene["Escort"].GetComponent<PlayerObjective>()->cargoShip =
      scene["Ship"].GetComponent<CargoShip>();
  auto& display = *scene["Display"].GetComponent<DisplayPlayerObjectiveCutScene>();
  ASSERT_TRUE(display.playerObjectiveCutscene);
  EXPECT_TRUE(display.playerObjectiveCutscene->object().IsChildOf(scene["Display"]));
  EXPECT_EQ(display.playerObjectiveCutscene->playerObjective.TryGet(),
            scene["Escort"].GetComponent<PlayerObjective>());
  // Circle is authored inactive, so finding it active shows that the state machine has already
  // entered its first state.
  EXPECT_TRUE(scene["Display/Sweep/Circle"].active());
  // The cut-scene started as the level loaded, before the objective had its ship; a state
  // entered again binds again.
  scene["Display/Sweep/Circle"].SetActive(false);
  // Switching the object on is what enters the state. This time the objective has its ship, so the
  // binding finds something to look at.
  scene["Display/Sweep/Circle"].SetActive(true);
  EXPECT_EQ(scene["Display/Sweep/Circle/Camera"]
                .GetComponent<FixPositionedFollowCameraRig>()
                ->lookAtObject.TryGet(),
            &scene["Ship"]);
}

}  // namespace
}  // namespace game
