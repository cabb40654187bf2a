/*
 * Checks how boats share out a ship's boarding slots: asking, being granted or refused one,
 * docking, and handing it back. Boarding sets up two ships and two boats, and Board gives a boat
 * its target, after which ticks carry its task from Starting to InProgress and on to Completed or
 * Aborted. The tests compare both sides of the bargain, the boat's slot and state against the
 * ship's unusedSlots and pursuers, which have to agree through retargeting and pooling.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_scene.h"
#include "game/enemies/boats/boarding_objective.h"
#include "game/enemies/movement/ai_unit_movement_controller.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/missions/mission_manager.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A ship with four boarding slots and two boats; the boats' mover arrives at once.
struct Boarding {
  // Each boat starts 10 units from one slot: Near0 at (-30, 520) beside slot 0 at (-20, 520), and
  // Near3 at (30, 480) beside slot 3 at (20, 480). The next nearest slot is about 41 away, so the
  // choice is clear.
  Boarding()
      : scene(R"(
- name: MissionManager
  components: [MissionManager: {}]
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Ship
  position: [0, 0, 500]
  components:
    - BoardingObjectiveTarget: {completionType: Timer, objectiveCompletionTime: 20, slots: ["0", "1", "2", "3"], customPirateGameObjects: [Pirates]}
  children:
    - {name: "0", position: [-20, 0, 20]}
    - {name: "1", position: [20, 0, 20]}
    - {name: "2", position: [-20, 0, -20]}
    - {name: "3", position: [20, 0, -20]}
    - {name: Pirates, active: false}
- name: Other
  components: [BoardingObjectiveTarget: {completionType: Points, slots: [S]}]
  children: [{name: S}]
- name: Base
- name: Near0
  position: [-30, 0, 520]
  components: [BoardingObjective: {}, JumpingMover: {}, AIUnit: {finalDestination: /Base, speed: 40}]
- name: Near3
  position: [30, 0, 480]
  components: [BoardingObjective: {}, JumpingMover: {}, AIUnit: {finalDestination: /Base, speed: 40}]
)") {
    scene["MissionManager"].GetComponent<MissionManager>()->state =
        MissionManager::State::InProgress;
    ship = scene["Ship"].GetComponent<BoardingObjectiveTarget>();
  }
  BoardingObjective& Task(const char* boat) {
    return *scene[boat].GetComponent<BoardingObjective>();
  }
  AIUnitMovementController& Mover(const char* boat) {
    return *scene[boat].GetComponent<AIUnitMovementController>();
  }
  // Hands the boat its target and lets it ask for a slot from where it stands.
  void Board(const char* boat, const char* target = "Ship") {
    // The target is set on the task and the task is registered with the target before Initialize
    // and Execute, so that the first request for a slot already has a ship to go to.
    auto* ai = scene[target].GetComponent<BoardingObjectiveTarget>();
    Task(boat).aiObjectiveTarget = ai;
    ai->AssignTargetToObjective(&Task(boat));
    Task(boat).Initialize();
    Task(boat).Execute();
  }
  TestScene scene;
  BoardingObjectiveTarget* ship = nullptr;
};

TEST(BoardingObjective, DocksAtOnceAtAFirstSlotButWaitsAtASecondPrioritySlot) {
  Boarding b;
  b.Board("Near0");
  b.Board("Near3");
  b.scene.RunTicks(8);
  // Both boats hold a slot by now, but only Near0 has docked, and one docked boat is enough to put
  // the ship's own state at InProgress.
  EXPECT_EQ(b.Task("Near0").slot(), &b.scene["Ship/0"]);
  EXPECT_EQ(b.Task("Near3").slot(), &b.scene["Ship/3"]);
  EXPECT_EQ(b.Task("Near0").unitObjectiveState, ObjectiveState::InProgress);
  EXPECT_EQ(b.ship->objectiveTargetState, ObjectiveState::InProgress);

  // The wait at slot 3 outlasts these 2.2 seconds and ends within the next 0.5, so the two checks
  // bracket its length.
  b.scene.RunSeconds(2.2f);
  EXPECT_EQ(b.Task("Near3").startingStateSubState, StartingStateSubStates::SlotGranted);
  b.scene.RunSeconds(0.5f);
  EXPECT_EQ(b.Task("Near3").unitObjectiveState, ObjectiveState::InProgress);
  EXPECT_EQ(b.ship->pursuers.size(), 2u);
}

TEST(BoardingObjective, DockedBoatsCompleteWhenTheShipIsTakenAndShowTheirPirates) {
  Boarding b;
  b.Board("Near0");
  b.scene.RunTicks(8);
  // Ends the boarding directly instead of running the ship's 20 second timer.
  b.ship->Completed();
  b.scene.RunTicks(2);
  EXPECT_EQ(b.Task("Near0").unitObjectiveState, ObjectiveState::Completed);
  EXPECT_EQ(b.ship->stats.numberOfPursuersThatCompletedTheirMission, 1);
  EXPECT_TRUE(b.scene["Ship/Pirates"].activeSelf());
  // The pirates belong to the ship's target and not to the boat, so switching the target off has
  // to hide them again.
  b.scene["Ship"].GetComponent<BoardingObjectiveTarget>()->SetEnabled(false);
  EXPECT_FALSE(b.scene["Ship/Pirates"].activeSelf());
}

TEST(BoardingObjective, AbortsWhileDockingOnceTheMissionsContentIsComplete) {
  Boarding b;
  // Near3 is used because it waits at its slot after arriving. Eight ticks later it is still
  // docking, which is the phase the abort has to reach.
  b.Board("Near3");
  b.scene.RunTicks(8);
  b.scene["MissionManager"].GetComponent<MissionManager>()->state =
      MissionManager::State::ContentComplete;
  b.scene.RunTicks(2);
  EXPECT_EQ(b.Task("Near3").unitObjectiveState, ObjectiveState::Aborted);
}

TEST(BoardingObjective, GivesItsSlotBackWhenGivenANewTargetOrDisabled) {
  Boarding b;
  b.Board("Near0");
  b.scene.RunTicks(8);
  ASSERT_EQ(b.ship->unusedSlots().size(), 3u);

  // A new target: the old ship gets its slot and pursuer entry back.
  auto* other = b.scene["Other"].GetComponent<BoardingObjectiveTarget>();
  // Board() would write aiObjectiveTarget first; here the assignment alone has to move the boat
  // over. That the old ship gets its slot back, and that Other's slot is taken further down, shows
  // that it does.
  other->AssignTargetToObjective(&b.Task("Near0"));
  b.Task("Near0").Initialize();
  EXPECT_EQ(b.ship->unusedSlots().size(), 4u);
  EXPECT_TRUE(b.ship->pursuers.empty());

  // Pooled in the middle of its work: released once, and never again in its next life.
  b.Task("Near0").Execute();
  b.scene.RunTicks(8);
  EXPECT_TRUE(other->unusedSlots().empty());
  b.scene["Near0"].SetActive(false);
  EXPECT_EQ(other->unusedSlots().size(), 1u);
  // The second life is given no target, so switching it off must release nothing. A slot handed
  // back twice would make the count 2 here, or 5 on the old ship.
  b.scene["Near0"].SetActive(true);
  b.scene["Near0"].SetActive(false);
  EXPECT_EQ(other->unusedSlots().size(), 1u);
  EXPECT_EQ(b.ship->unusedSlots().size(), 4u);
}

TEST(BoardingObjective, FollowsAFullShipOnceForEachTargetItIsGiven) {
  Boarding b;
  b.Board("Near3", "Other");  // takes the only slot
  b.scene.RunTicks(8);
  ASSERT_EQ(b.Task("Near3").slot(), &b.scene["Other/S"]);

  b.Board("Near0", "Other");
  b.scene.RunTicks(2);
  EXPECT_EQ(b.Mover("Near0").targetTransform(), &b.scene["Other"]);
  // Clearing the mover makes a second order visible: if the refused boat set off again, its target
  // would be Other once more instead of null.
  b.Mover("Near0").Reset();
  b.scene.RunTicks(6);  // it keeps asking, but does not set off after the ship again
  EXPECT_EQ(b.Mover("Near0").targetTransform(), nullptr);
  EXPECT_EQ(b.Task("Near0").unitObjectiveState, ObjectiveState::Starting);

  // Given the ship anew, or back from the pool, a refusal sends it after the ship once more.
  b.Board("Near0", "Other");
  b.scene.RunTicks(2);
  EXPECT_EQ(b.Mover("Near0").targetTransform(), &b.scene["Other"]);
  b.scene["Near0"].SetActive(false);
  b.scene["Near0"].SetActive(true);
  // Without this reset the last check could pass on a target left over from before the boat was
  // pooled.
  b.Mover("Near0").Reset();
  b.Board("Near0", "Other");
  b.scene.RunTicks(2);
  EXPECT_EQ(b.Mover("Near0").targetTransform(), &b.scene["Other"]);
}

}  // namespace
}  // namespace game
