// What the ace reads off the screen in the flight school and the ice lane: a mark that asks for
// the lock once it may be locked, a field of small bergs to break one after the other, and the
// area round a ship that it must stay in, to be got back into once the countdown runs.

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "game/level/triggers/objective_state.h"
#include "game/objectives/kinds/stay_in_area_objective.h"
#include "game/objectives/kinds/stay_in_area_objective_target.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/world/objects/destructible_object.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot_goal.h"
#include "tools/playtest/virtual_devices.h"

namespace playtest {
namespace {

// Sets up small scenes from text and asks PilotGoal's functions directly what they make of them,
// without a session or a pilot at the controls. The first two tests read the scene through a
// Cockpit, while the ones over the ship hand over an objectives manager instead. Most of the
// checks change one flag, state or active switch in the live scene and ask again, so an answer has
// to follow the scene as it is at the moment of the call.
TEST(PilotGoal, LocksAMarkOnlyOnceItMayBeLockedAndNotAfterItHasAnswered) {
  engine::TestScene scene(R"(
- {name: Mission}
- name: Mark
  components:
    - TargetingProperties: {targetIsActive: false}
    - TargetLockSendMessage: {message: ChangeState, messageTarget: /Mission}
)");
  scene.Build();
  VirtualDevices hands;
  Cockpit cockpit(scene.world(), hands, 1);
  EXPECT_EQ(PilotGoal::MarkToLock(cockpit), nullptr) << "not yet lockable";
  scene["Mark"].GetComponent<game::TargetingProperties>()->targetIsActive = true;
  EXPECT_EQ(PilotGoal::MarkToLock(cockpit), &scene["Mark"]);
  // targetIsActive stays true here, so only the switched-off object can account for the null that
  // follows.
  scene["Mark"].SetActive(false);
  EXPECT_EQ(PilotGoal::MarkToLock(cockpit), nullptr) << "it switches itself off once locked";
}

TEST(PilotGoal, TellsAFieldOfBergsFromAFewStrayOnes) {
  engine::TestScene scene(R"(
- {name: A, tag: DestructibleObject, components: [DestructibleObject: {subType: Iceberg}, TargetingProperties: {}]}
- {name: B, tag: DestructibleObject, position: [60, 0, 40], components: [DestructibleObject: {subType: Iceberg}, TargetingProperties: {}]}
- {name: C, tag: DestructibleObject, position: [120, 0, -20], components: [DestructibleObject: {subType: Iceberg}, TargetingProperties: {}]}
- {name: Far, tag: DestructibleObject, position: [900, 0, 0], components: [DestructibleObject: {subType: Iceberg}, TargetingProperties: {}]}
- {name: Crate, tag: DestructibleObject, position: [30, 0, 30], components: [DestructibleObject: {}, TargetingProperties: {}]}
)");
  scene.Build();
  VirtualDevices hands;
  Cockpit cockpit(scene.world(), hands, 1);
  // B is about 72 units from A and C about 122, so A counts itself and two neighbours: three bergs
  // make a field.
  EXPECT_TRUE(PilotGoal::InIceField(cockpit, scene["A"]));
  // Far is a berg like the others, but its nearest neighbour, C, is 780 units away.
  EXPECT_FALSE(PilotGoal::InIceField(cockpit, scene["Far"])) << "alone out there";
  EXPECT_FALSE(PilotGoal::InIceField(cockpit, scene["Crate"])) << "no berg";
  // A still has B and the crate close by, so neither a switched-off berg nor another kind of
  // destructible makes up the number.
  scene["C"].SetActive(false);
  EXPECT_FALSE(PilotGoal::InIceField(cockpit, scene["A"])) << "two bergs and a crate are no field";
}

// A ship with the box over her, and an objective to stay in it whose target watches the box.
struct PilotGoalOverAShip : ::testing::Test {
  engine::TestScene scene{R"(
- name: Ship
  position: [0, 0, 500]
  children:
    - name: Box
      position: [0, 200, 0]
      components: [BoxCollider: {isTrigger: true, size: [600, 400, 800]}]
- name: StayOver
  components: [StayInAreaObjective: {objectiveTargets: [Over]}]
  children:
    - name: Over
      components: [StayInAreaObjectiveTarget: {boundingCollider: /Ship/Box}]
)"};
  // Members are initialized in the order they are declared, so the comma expression builds the
  // scene before target below looks its component up. Moved after target, the build would come too
  // late for that lookup.
  bool built = (scene.Build(), true);
  game::PlayerObjectivesManager objectives;
  game::StayInAreaObjectiveTarget& target =
      *scene["StayOver/Over"].GetComponent<game::StayInAreaObjectiveTarget>();

  PilotGoalOverAShip() {
    // AreaToKeep is given this manager and no cockpit, so the objective has to be listed here by
    // hand.
    objectives.allObjectives.emplace_back(
        scene["StayOver"].GetComponent<game::StayInAreaObjective>());
  }
};

TEST_F(PilotGoalOverAShip, KeepsCloseOverTheShipWhileTheBoxIsThere) {
  const PilotGoal stay = PilotGoal::AreaToKeep(objectives, false);
  EXPECT_EQ(stay.kind, PilotGoal::Kind::Follow);
  EXPECT_EQ(stay.target, &scene["Ship"]) << "the ship the box is round, not the box in the air";
  // The box is 600 wide and 800 long, so its nearest side is 300 from the middle; a follow
  // distance below that keeps the helicopter inside.
  EXPECT_LT(stay.farDistance, 300) << "well inside the box";
  EXPECT_EQ(PilotGoal::AreaToKeep(objectives, true).target, nullptr) << "not left yet";

  // With true as its second argument AreaToKeep answers only for an area already left, which this
  // state on the target tells it.
  target.objectiveTargetState = game::ObjectiveState::InProgress;
  EXPECT_EQ(PilotGoal::AreaToKeep(objectives, true).target, &scene["Ship"]) << "back in first";

  // The target is still InProgress, so it is the inactive box that ends the goal.
  scene["Ship/Box"].SetActive(false);
  EXPECT_EQ(PilotGoal::AreaToKeep(objectives, false).target, nullptr) << "the narrows are over";
}

TEST_F(PilotGoalOverAShip, GivesUpAnAreaThatIsLost) {
  // The failure is set on the objective, not on its target, and the box is still active.
  scene["StayOver"].GetComponent<game::StayInAreaObjective>()->state = game::ObjectiveState::Failed;
  EXPECT_EQ(PilotGoal::AreaToKeep(objectives, false).target, nullptr);
}

}  // namespace
}  // namespace playtest
