/*
 * Sends three skiffs against a ship on open water and checks how they gather, wait for each other,
 * follow or replace their leader, and move alone. Sea builds the scene, bakes the navigation graph
 * and fills units and slots in the same order, so one index names a skiff, its mover and its
 * place. The group tests call SendOut() first; the others leave the skiffs without a formation and
 * call MoveTo() on one mover. Progress is then checked after spans of simulated time.
 */
#include "game/enemies/movement/formation_unit_movement_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/ai/ai_objective.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/navigation/custom_path_follower.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/missions/mission_manager.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// These two repeat the speed and stoppingDistance written in the text of Skiff(), so both places
// have to change together.
constexpr float kSpeed = 75;
constexpr float kStoppingDistance = 250;

// Returns one root entry of the scene list ending in a newline, so that several can be strung
// together.
std::string Skiff(const std::string& name, const std::string& position) {
  return "- name: " + name + "\n  position: " + position + R"(
  components:
    - AIObjective: {objectiveType: Boarding}
    - FormationUnitMovementController: {}
    - CustomPathFollower: {enabled: false, restrictTo2D: true}
    - AIUnit: {speed: 75, stoppingDistance: 250, finalDestination: /Base}
)";
}

// Three skiffs on open water, a ship far ahead and a base behind. The third skiff starts far
// behind its place, so that the group must wait for it.
struct Sea {
  // By default the third skiff is 830 units behind its place, about 11 seconds at speed 75, while
  // the other two have only 100 to go. The tests look at the group after 8 seconds, when it is
  // still on its way.
  explicit Sea(const std::string& lastSkiffAt = "[-70, 0, -900]")
      : scene(R"(
- name: MissionManager
  components: [MissionManager: {}]
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Ship
  position: [0, 0, 1500]
  components: [AIObjectiveTarget: {completionType: Points}]
- name: Base
  position: [0, 0, -1500]
- name: Group
  components: [Formation: {formationType: Sea, planarFormation: true, positions: [P0, P1, P2]}]
  children:
    - {name: P0, components: [FormationPosition: {role: Leader}]}
    - {name: P1, position: [70, 0, -70], components: [FormationPosition: {role: Member}]}
    - {name: P2, position: [-70, 0, -70], components: [FormationPosition: {role: Member}]}
)" + Skiff("Skiff0", "[0, 0, -100]") +
              Skiff("Skiff1", "[70, 0, -170]") + Skiff("Skiff2", lastSkiffAt)) {
    scene.Build();
    engine::NavigationGraphSettings sea;
    sea.min = {-3000, 0, -3000};
    sea.max = {3000, 0, 3000};
    sea.cellSize = 10;
    engine::Navigation::Get().Bake({sea});
    scene["MissionManager"].GetComponent<MissionManager>()->state =
        MissionManager::State::InProgress;
    group = scene["Group"].GetComponent<Formation>();
    for (int i = 0; i < 3; ++i) {
      units.push_back(scene["Skiff" + std::to_string(i)].GetComponent<AIUnit>());
      slots.push_back(scene["Group/P" + std::to_string(i)].GetComponent<FormationPosition>());
    }
  }
  // What a wave does with a new formation.
  void SendOut() {
    for (int i = 0; i < 3; ++i) units[i]->JoinFormation(group, slots[i]);
    for (AIUnit* unit : units) {
      unit->SetMissionObjective(scene["Ship"].GetComponent<AIObjectiveTarget>());
      unit->StartNewMission();
    }
    group->Initialize();
  }
  FormationUnitMovementController& Mover(int i) {
    return *units[i]->object().GetComponent<FormationUnitMovementController>();
  }
  float DistanceTo(int i, SceneObject& place) {
    return glm::distance(units[i]->object().position(), place.position());
  }
  TestScene scene;
  Formation* group = nullptr;
  std::vector<AIUnit*> units;
  std::vector<FormationPosition*> slots;
};

TEST(FormationUnitMovementController, TheGroupGathersWaitsForEveryoneAndThenFollowsItsLeader) {
  Sea sea;
  sea.SendOut();
  sea.scene.RunSeconds(8);
  EXPECT_EQ(sea.Mover(1).state, FormationUnitMovementState::InFormationPositionWaitingToMove);
  EXPECT_LT(sea.DistanceTo(1, sea.slots[1]->object()), 2);
  EXPECT_NE(sea.group->formationState, FormationState::Ready);
  // The leader has had its objective since SendOut(), so holding still for four more seconds shows
  // that it is the group it waits for.
  EXPECT_TRUE(sea.scene.Throughout(4, [&] {
    return sea.DistanceTo(0, sea.slots[0]->object()) < 2;
  })) << "the leader holds its place while the group waits";

  ASSERT_TRUE(
      sea.scene.Eventually(40, [&] { return sea.group->formationState == FormationState::Ready; }));
  sea.scene.RunTicks(2);
  EXPECT_EQ(sea.Mover(0).state, FormationUnitMovementState::MovingAsLeader);
  EXPECT_EQ(sea.Mover(2).state, FormationUnitMovementState::MovingAsMember);

  // From its place at the origin the leader has 1500 - 250 = 1250 units to cover, about 17 seconds
  // at speed 75.
  ASSERT_TRUE(sea.scene.Eventually(
      40, [&] { return sea.units[0]->state == AIUnitState::ExecutingObjective; }));
  EXPECT_EQ(sea.Mover(0).lastReachedWaypoint.TryGet(), &sea.scene["Ship"]);
  EXPECT_LT(sea.DistanceTo(0, sea.scene["Ship"]), kStoppingDistance + 2);
  for (int i : {1, 2}) {
    EXPECT_TRUE(sea.Mover(i).hasReachedDestination) << i;
    EXPECT_EQ(sea.units[i]->state, AIUnitState::ExecutingObjective) << i;
    // Members stop relative to the leader, whose place is about 99 units from theirs, so they are
    // allowed 150 more than the stopping distance.
    EXPECT_LT(sea.DistanceTo(i, sea.scene["Ship"]), kStoppingDistance + 150) << "kept up, " << i;
  }
}

TEST(FormationUnitMovementController, AMemberPromotedWhileWaitingGathersAtTheLeadersPlace) {
  Sea sea;
  sea.SendOut();
  sea.scene.RunSeconds(8);
  // Makes sure that the promotion comes while the second skiff is parked at its own place and the
  // group is not yet complete.
  ASSERT_EQ(sea.Mover(1).state, FormationUnitMovementState::InFormationPositionWaitingToMove);

  sea.units[0]->object().SetActive(false);
  ASSERT_TRUE(sea.scene.Eventually(1, [&] { return sea.group->leader.TryGet() == sea.units[1]; }));
  // The new leader has to leave its old place and check in at the first one, about 99 units away;
  // staying where it was would leave that place empty.
  EXPECT_TRUE(sea.scene.Eventually(10, [&] {
    return sea.slots[0]->unitCheckedIn && sea.DistanceTo(1, sea.slots[0]->object()) < 2;
  }));
  EXPECT_TRUE(sea.scene.Eventually(40, [&] {
    return sea.units[1]->state == AIUnitState::ExecutingObjective;
  })) << "the group moves off again behind its new leader";
}

// A move on its own reads the second argument as the stopping distance and the third as the
// speed; a move "in formation" by a unit with no formation goes alone at the unit's own pace.
TEST(FormationUnitMovementController, AMoveOnItsOwnTakesItsDistanceAndSpeedFromTheRightPlace) {
  struct Row {
    bool inFormation;
    float stoppingDistance, speed;  // what the move ends at and travels at
  };
  // In the first row the arguments 30 and 50 are used as given. In the second the skiff has joined
  // no formation, so the same arguments give way to the unit's own 250 and 75.
  for (const Row row : {Row{false, 30, 50}, Row{true, kStoppingDistance, kSpeed}}) {
    Sea sea("[-70, 0, -170]");
    SceneObject& ship = sea.scene["Ship"];
    sea.units[2]->object().SetPosition({0, 0, 1000});
    // Facing the ship beforehand keeps turning out of the measurement: after one second the
    // distance covered should be close to the speed, within 15 percent.
    sea.units[2]->object().LookAt(ship.position());
    sea.Mover(2).MoveTo(&ship, 30, 50, row.inFormation, false);
    sea.scene.RunSeconds(1);
    EXPECT_NEAR(glm::distance(sea.units[2]->object().position(), glm::vec3(0, 0, 1000)), row.speed,
                row.speed * 0.15f)
        << row.inFormation;
    // With 500 units between them, the rows need about 470 / 50 = 9.4 and 250 / 75 = 3.3 seconds,
    // both well within 20.
    ASSERT_TRUE(sea.scene.Eventually(20, [&] { return sea.Mover(2).hasReachedDestination; }));
    EXPECT_EQ(sea.Mover(2).lastReachedWaypoint.TryGet(), &ship);
    EXPECT_NEAR(sea.DistanceTo(2, ship), row.stoppingDistance, 2) << row.inFormation;
    const glm::vec3 arrived = sea.units[2]->object().position();
    // Another second shows that arrival ends the movement and does not merely set the flag.
    sea.scene.RunSeconds(1);
    EXPECT_LT(glm::distance(sea.units[2]->object().position(), arrived), 0.01f) << "it stopped";
  }
}

TEST(FormationUnitMovementController, AUnitTakenFromItsPoolDoesNotCarryOnWithItsLastMove) {
  Sea sea("[-70, 0, -170]");
  SceneObject& ship = sea.scene["Ship"];
  SceneObject& skiff = sea.units[2]->object();
  sea.Mover(2).MoveTo(&ship, 30, 50, false, false);
  sea.scene.RunSeconds(1);
  // Switching off and on again stands for the return to the pool and the next use, in the middle
  // of a move with most of the way still ahead.
  skiff.SetActive(false);
  skiff.SetActive(true);
  const glm::vec3 reused = skiff.position();
  // At the old speed of 50 the skiff would cover 100 units in these two seconds, so any remnant of
  // the move would show. The flag must stay down as well, or the new use would begin as if it had
  // arrived.
  EXPECT_TRUE(sea.scene.Throughout(2, [&] {
    return glm::distance(skiff.position(), reused) < 0.01f && !sea.Mover(2).hasReachedDestination;
  }));
  EXPECT_EQ(sea.Mover(2).state, FormationUnitMovementState::Idle);
  EXPECT_TRUE(sea.Mover(2).lastReachedWaypoint.Peek() == nullptr);
}

}  // namespace
}  // namespace game
