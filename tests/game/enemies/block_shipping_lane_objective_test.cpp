/*
 * Plays a tug's whole blocking job against a scene built from text: reach the pick-up slot, turn,
 * winch the obstacle in, tow it into the lane and let go. Lane wires the mission, the target and
 * the tug's task together, and the tests then watch two state machines side by side, the task's
 * unitObjectiveState and the target's objectiveTargetState. The two may end differently: when the
 * blocking fails, the target is Failed while the tug's task still counts as Completed.
 */
#include "game/enemies/boats/block_shipping_lane_objective.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/test_scene.h"
#include "game/enemies/boats/tugboat.h"
#include "game/enemies/targets/block_shipping_lane_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A ship's route along x through the origin, an obstacle 300 off it (turned across the lane, so
// that it comes in only when winched along the world's axes), and a tug whose test mover arrives
// at once, turned 90 degrees away from the heading of its pick-up slot.
struct Lane {
  // Starts the task by hand in a fixed order: the mission is set InProgress, the target is known
  // to the task and the task to the target, and then come Initialize and Execute. The tests begin
  // with the tug already on its way.
  Lane()
      : scene(R"(
- name: MissionManager
  components: [MissionManager: {}]
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Ship
  position: [-1000, 0, 0]
  components:
    - SimplePropulsion: {maxVelocity: 0}
    - WaypointAI: {wayPoints: [/Route/W0, /Route/W1, /Route/W2]}
- name: Route
  children:
    - {name: W0, position: [-1000, 0, 0]}
    - {name: W1, position: [0, 0, 0]}
    - {name: W2, position: [1000, 0, 0]}
- name: Lane
  position: [0, 0, 200]
  components:
    - BlockShippingLaneObjectiveTarget: {completionType: Custom, blocker: /Blocker, dropOffPoint: /DropOff, wayPointAIToBlock: /Ship, pickupSlotDistanceToBlocker: 80, slots: [Slot]}
  children: [{name: Slot}]
- name: DropOff
- name: Blocker
  position: [0, 0, 300]
  rotation: [0, 90, 0]
  components:
    - RigidBody: {isKinematic: true, useGravity: false}
    - BoxCollider: {size: [30, 10, 30]}
    - DestructibleObject: {maxHealthPoints: 10}
    - CargoContainer: {}
- name: Base
- name: Tug
  position: [0, 0, 500]
  rotation: [0, 90, 0]
  components:
    - Tugboat: {healthPoints: 10, cargoCableLength: 60, winchSpeed: 20}
    - BlockShippingLaneObjective: {objectiveType: BlockShippingLane}
    - JumpingMover: {}
    - AIUnit: {finalDestination: /Base, speed: 50}
)") {
    scene["MissionManager"].GetComponent<MissionManager>()->state =
        MissionManager::State::InProgress;
    target = scene["Lane"].GetComponent<BlockShippingLaneObjectiveTarget>();
    task = scene["Tug"].GetComponent<BlockShippingLaneObjective>();
    tug = scene["Tug"].GetComponent<Tugboat>();
    task->aiObjectiveTarget = target;
    target->AssignTargetToObjective(task);
    task->Initialize();
    task->Execute();
  }
  // Moves the ship's route index to W2, the waypoint beyond the origin. The ship itself stays
  // where it is, as its maxVelocity is 0, so the index alone tells the target that the lane was
  // passed.
  void ShipPasses() { scene["Ship"].GetComponent<WaypointAI>()->currentWaypointIndex = 2; }
  TestScene scene;
  BlockShippingLaneObjectiveTarget* target = nullptr;
  BlockShippingLaneObjective* task = nullptr;
  Tugboat* tug = nullptr;
};

TEST(BlockShippingLaneObjective, TurnsToItsSlotWinchesTheObstacleInAndDropsItInTheLane) {
  Lane lane;
  ASSERT_TRUE(lane.scene.Eventually(
      1, [&] { return lane.task->unitObjectiveState == ObjectiveState::InProgress; }));
  // Both places are worked out from the obstacle and the route. The slot is 80 short of the
  // obstacle, 300 - 80 = 220, and the drop-off lies 80 beyond the route on the far side.
  EXPECT_NEAR(glm::distance(lane.scene["Lane/Slot"].position(), glm::vec3(0, 0, 220)), 0, 0.01f);
  EXPECT_NEAR(glm::distance(lane.scene["DropOff"].position(), glm::vec3(0, 0, -80)), 0, 0.01f);

  // Turning 87 degrees at 60 a second takes 1.45 seconds, so the tug must still be turning after
  // 1.3 and be done within the 0.3 that follow.
  EXPECT_TRUE(lane.scene.Throughout(1.3f, [&] {
    return lane.task->inProgressSubStates == BlockShippingLaneInProgressSubStates::PositionUnit;
  })) << "87 degrees at 60 a second";
  ASSERT_TRUE(lane.scene.Eventually(0.3f, [&] {
    return lane.task->inProgressSubStates == BlockShippingLaneInProgressSubStates::WinchBlocker;
  }));
  // The slot is 80 from the obstacle and the cable is 60 long, so the winch has 20 units to take
  // in before the cargo counts as carried.
  ASSERT_TRUE(lane.scene.Eventually(3, [&] { return lane.tug->carryingCargo; }));
  EXPECT_NEAR(glm::distance(lane.scene["Blocker"].position(), lane.scene["Tug"].position()), 60,
              0.5f)
      << "winched in to its cable's length";

  ASSERT_TRUE(lane.scene.Eventually(
      2, [&] { return lane.target->objectiveTargetState == ObjectiveState::Completed; }));
  EXPECT_TRUE(lane.target->blockerHasBeenDroppedOff());
  EXPECT_FALSE(lane.tug->carryingCargo);
  // The tug stops at z = -80 with the obstacle still 60 behind it, which leaves the obstacle at
  // -20, close to the route at z = 0.
  EXPECT_NEAR(lane.scene["Blocker"].position().z, -80 + 60, 0.5f) << "towed along with the tug";
  EXPECT_TRUE(lane.scene.Eventually(
      1, [&] { return lane.task->unitObjectiveState == ObjectiveState::Completed; }));
  EXPECT_EQ(lane.target->stats.numberOfPursuersThatCompletedTheirMission, 1);
}

TEST(BlockShippingLaneObjective, AShipThatGetsPastWhileTheTugTurnsEndsTheWorkAsDone) {
  Lane lane;
  ASSERT_TRUE(lane.scene.Eventually(
      1, [&] { return lane.task->unitObjectiveState == ObjectiveState::InProgress; }));
  lane.ShipPasses();
  lane.scene.RunTicks(3);
  // The target has failed because there is no ship left to stop, yet the tug is released as if its
  // work were done.
  EXPECT_EQ(lane.target->objectiveTargetState, ObjectiveState::Failed);
  EXPECT_EQ(lane.task->unitObjectiveState, ObjectiveState::Completed);
}

TEST(BlockShippingLaneObjective, AnObstacleSunkWhileWinchingFailsTheTargetWithoutComplaint) {
  Lane lane;
  ASSERT_TRUE(lane.scene.Eventually(3, [&] {
    return lane.task->inProgressSubStates == BlockShippingLaneInProgressSubStates::WinchBlocker;
  }));
  // The obstacle vanishes while the winch is pulling on it, so both the task and the target have
  // to cope with a reference that has gone dead between two ticks.
  lane.scene["Blocker"].Destroy();
  lane.scene.RunTicks(3);
  EXPECT_EQ(lane.target->objectiveTargetState, ObjectiveState::Failed);
  EXPECT_EQ(lane.task->unitObjectiveState, ObjectiveState::Completed);
}

}  // namespace
}  // namespace game
