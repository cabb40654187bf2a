/*
 * Runs two spawners without the rest of a level: an older wave that sends boats in formations, and
 * a mission that sends helicopters after a ship's crates. OldWave and Raid each build a scene from
 * text and templates and keep pointers into it. The tests then step time and watch the spawn
 * counts, the units' targets and home points, and how the spawner ends: completed, failed, or with
 * the mission moved on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_scene.h"
#include "game/enemies/ai/ai_objective.h"
#include "game/enemies/aircraft/pirate_helicopter_ai.h"
#include "game/enemies/aircraft/pirate_helicopter_ai_mission.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/enemies/waves/ai_attack_wave_2.h"
#include "game/level/missions/mission_manager.h"
#include "game/world/ships/cargo_ship.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// An older wave of single boats against one target. The boats' mover and task are the test ones
// of the unit tests: they arrive at once and work until told otherwise.
struct OldWave {
  // The arguments are pasted into the scene text, so their form matters. `fields` are lines of the
  // wave component and need its eight spaces of indent. `boatTaskFields` follow objectiveType
  // inside braces and must begin with a comma, while `boatFields` fill empty braces and must not.
  explicit OldWave(const std::string& fields, const std::string& boatTaskFields = "",
                   const std::string& boatFields = "")
      : scene(R"(
- name: MissionManager
  components: [MissionManager: {}]
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Wave
  active: false
  components:
    - AIAttackWave2:
        objectiveSource: ManualConfiguration
        attackType: Boarding
        _objectivesTargets: [/Ship]
        formationPrefab: {template: Single}
        spawnInterval: 1
)" + fields + R"(
- name: Ship
  position: [0, 0, 500]
  components: [AIObjectiveTarget: {completionType: Points}]
- name: SpawnA
- name: SpawnB
  position: [300, 0, 0]
)") {
    scene.AddTemplate("Single", R"(
name: Single
components:
  - LevelObject: {poolingEnabled: true}
  - Formation: {positions: [P0]}
children:
  - {name: P0, components: [FormationPosition: {role: Leader, unitTypePrefab: {template: Boat}}]}
)");
    scene.AddTemplate("Boat", R"(
name: Boat
components:
  - BasicEnemy: {healthPoints: 30, poolingEnabled: true}
  - ScriptedObjective: {objectiveType: Boarding)" +
                                  boatTaskFields +
                                  R"(}
  - JumpingMover: {}
  - AIUnit: {)" + boatFields + R"(}
)");
    scene.Build();
    scene["MissionManager"].GetComponent<MissionManager>()->state =
        MissionManager::State::InProgress;
    wave = scene["Wave"].GetComponent<AIAttackWave2>();
    ship = scene["Ship"].GetComponent<AIObjectiveTarget>();
    scene["Wave"].SetActive(true);
    // No tick runs between switching the wave on and this line, so the first formation already
    // finds both points.
    wave->spawnPoints = {&scene["SpawnA"], &scene["SpawnB"]};
  }
  // A boat that is pooled or switched off is expected to drop out of this list, which is how the
  // tests see that it has gone. Take the list anew after stepping the scene instead of keeping its
  // pointers.
  std::vector<AIUnit*> Boats() {
    std::vector<AIUnit*> found;
    for (SceneObject* root : scene.scene()->roots())
      for (AIUnit* unit : root->GetComponentsInChildren<AIUnit>()) found.push_back(unit);
    return found;
  }
  TestScene scene;
  AIAttackWave2* wave = nullptr;
  AIObjectiveTarget* ship = nullptr;
};

TEST(AIAttackWave2, SendsEveryFormationFromTheFirstOfTwoPointsAndEndsWhenTheyAreGone) {
  OldWave old("        numberOfFormationsToSpawn: 3\n");
  // The first formation leaves at once and the others follow at the interval of 1 second, so the
  // third is out after about 2 of the 3 seconds.
  ASSERT_TRUE(old.scene.Eventually(3, [&] { return old.wave->numberOfSpawnedFormations() == 3; }));
  for (AIUnit* boat : old.Boats()) EXPECT_EQ(boat->spawnpoint.TryGet(), &old.scene["SpawnA"]);
  // Having sent them all is not the end: the wave stays in progress while its boats are out.
  EXPECT_EQ(old.wave->state, AttackWave2State::InProgress);
  for (AIUnit* boat : old.Boats()) boat->object().SetActive(false);
  // Reads as "if completed, then no active units": the wave may end at any tick here, but not
  // while it still lists a boat.
  EXPECT_TRUE(old.scene.Throughout(0.05f, [&] {
    return old.wave->state != AttackWave2State::Completed || old.wave->activeAIUnits().empty();
  }));
  EXPECT_TRUE(
      old.scene.Eventually(1, [&] { return old.wave->state == AttackWave2State::Completed; }));
}

TEST(AIAttackWave2, FailsAndSwitchesOffOnceThePiratesHaveDoneEverything) {
  OldWave old("        numberOfFormationsToSpawn: 3\n");
  // Half a second lets the first formation out and stops short of the second, due at 1 second, so
  // the count must still be 1 at the end.
  old.scene.RunSeconds(0.5f);
  old.ship->Completed();
  old.scene.RunTicks(2);
  EXPECT_EQ(old.wave->state, AttackWave2State::Failed);
  EXPECT_FALSE(old.scene["Wave"].activeSelf()) << "no level to fail here";
  EXPECT_EQ(old.wave->numberOfSpawnedFormations(), 1);
}

TEST(AIAttackWave2, SendsNobodyToATargetThatHasGoneAndEndsWithoutFailingTheLevel) {
  OldWave old("        numberOfFormationsToSpawn: 3\n");
  // Switched off before the first tick, so the wave never sees the ship as a target. A target that
  // is gone ends the wave as Completed, whereas one the pirates have finished ends it as Failed.
  old.scene["Ship"].SetActive(false);
  old.scene.RunTicks(3);
  EXPECT_EQ(old.wave->numberOfSpawnedFormations(), 0);
  EXPECT_EQ(old.wave->state, AttackWave2State::Completed) << "the pirates won nothing there";
  EXPECT_TRUE(old.scene["Wave"].activeSelf());
}

TEST(AIAttackWave2, ABoatHomeWithNothingLeftToAttackLeavesAndTheWaveEnds) {
  OldWave old("        numberOfFormationsToSpawn: 2\n", "",
              "missionCompletionRequiresReturnToBase: false");
  ASSERT_TRUE(old.scene.Eventually(1, [&] {
    // The size is checked before the first boat is read, as the list is empty until the formation
    // is out.
    const auto boats = old.Boats();
    return boats.size() == 1 && boats[0]->state == AIUnit::State::ExecutingObjective;
  }));
  AIUnit* boat = old.Boats()[0];
  // The ship has to go before the task is completed, so that the boat finds nothing to attack when
  // it looks for more work.
  old.scene["Ship"].SetActive(false);  // sunk under the boarders
  boat->GetObjective()->unitObjectiveState = ObjectiveState::Completed;
  EXPECT_TRUE(old.scene.Eventually(3, [&] { return old.Boats().empty(); }));
  EXPECT_TRUE(
      old.scene.Eventually(1, [&] { return old.wave->state == AttackWave2State::Completed; }));
  // Two formations were allowed, but with the ship gone no second one follows.
  EXPECT_EQ(old.wave->numberOfSpawnedFormations(), 1);
}

TEST(AIAttackWave2, ABoatWhoseTaskRefusesItsTargetGoesHomeAndTheWaveEnds) {
  // The ship's own test still lists it, but the boats' task calls it obsolete, so every start is
  // refused from inside the assignment.
  OldWave old("        numberOfFormationsToSpawn: 2\n",
              ", objectiveTargetStatus: ObjectiveIsObsolete");
  old.scene.RunTicks(2);
  // The refusal comes after spawning, so one formation is already out and its boat has to find its
  // own way home. The count must not rise after that, or the wave would keep sending boats to be
  // refused.
  EXPECT_EQ(old.wave->numberOfSpawnedFormations(), 1);
  EXPECT_TRUE(old.scene.Eventually(3, [&] { return old.Boats().empty(); })) << "home, and pooled";
  EXPECT_TRUE(
      old.scene.Eventually(1, [&] { return old.wave->state == AttackWave2State::Completed; }));
  EXPECT_EQ(old.wave->numberOfSpawnedFormations(), 1);
}

// Scripted helicopters against one ship with two crates.
struct Raid {
  // Three helicopters are to be sent, at most two at a time, for two crates, so at least one
  // flight comes home with nothing and must still count as done.
  Raid()
      : scene(R"(
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Ship
  position: [0, 0, 300]
  components:
    - RigidBody: {isKinematic: true}
    - CargoShip: {cargoLevel: 100, capacity: 2, cargoPlacementRaycastMask: 256, cargoObjectPrefabs: [{template: Crate}], loadingSlots: [Slots/S0, Slots/S1]}
  children:
    - {name: Deck, layer: 8, position: [0, 5, 0], scale: [400, 10, 40], components: [BoxCollider]}
    - {name: CargoObjects}
    - {name: Slots, children: [{name: S0, position: [0, 100, 0], components: [CargoSlot]}, {name: S1, position: [60, 100, 0], components: [CargoSlot]}]}
    - {name: Systems}
- name: Mission
  components: [GameObjectStateMachine: {useStateSequence: true, stateSequence: [Attack, Over]}]
  children: [{name: Attack}, {name: Over}]
- name: Raid
  components:
    - PirateHelicopterAIMission: {missionStateFSM: /Mission, spawnCounter: 3, maxNumberSimultaneousHelicopters: 2, airbourneSpawnInterval: 1, cargoShips: [/Ship], enemyAirborneSpawnPoints: [/Air0, /Air1], pirateHelicopterPrefab: {template: Lifter}}
- {name: Air0, position: [0, 100, -200]}
- {name: Air1, position: [500, 100, -200]}
)") {
    scene.AddTemplate("Crate", R"(
name: Crate
components:
  - RigidBody: {isKinematic: true}
  - CargoContainer
)");
    // The mission's pirateHelicopterPrefab names this template. It is pooled, so a helicopter that
    // is home can leave the scene's active objects.
    scene.AddTemplate("Lifter", R"(
name: Lifter
components:
  - PirateHelicopter: {healthPoints: 10, poolingEnabled: true, cargoClamp: Clamp, clampPivot: Pivot}
  - PirateHelicopterAI: {unloadedSpeed: 80, loadedSpeed: 60, loadingTime: 0.5, stoppingDistance: 10}
children: [{name: Pivot}, {name: Clamp}]
)");
    scene.Build();
    raid = scene["Raid"].GetComponent<PirateHelicopterAIMission>();
  }
  TestScene scene;
  PirateHelicopterAIMission* raid = nullptr;
};

TEST(PirateHelicopterAIMission, SendsItsHelicoptersAtTheCargoAndMovesTheMissionOnWhenDone) {
  Raid raid;
  ASSERT_TRUE(raid.scene.Eventually(0.2f, [&] { return raid.raid->spawnCount == 1; }));
  // With the wait after it, this places the second helicopter between 0.9 and 1.2 seconds after
  // the first was seen, around the interval of 1.
  EXPECT_TRUE(raid.scene.Throughout(0.9f, [&] { return raid.raid->spawnCount == 1; }))
      << "one a second";
  ASSERT_TRUE(raid.scene.Eventually(0.3f, [&] { return raid.raid->spawnCount == 2; }));
  for (const auto& entry : raid.raid->activeHelicopters()) {
    auto* ai = entry->GetComponent<PirateHelicopterAI>();
    EXPECT_EQ(ai->target.TryGet(), &raid.scene["Ship"]);
    // Home is the point it was spawned at. Two points are listed, yet Air0 serves them all.
    EXPECT_EQ(ai->finalDestination.TryGet(), &raid.scene["Air0"]) << "the last point is never used";
  }
  // Over is the second state of the sequence, so its object becomes active once the mission moves
  // on from Attack.
  ASSERT_TRUE(raid.scene.Eventually(60, [&] { return raid.scene["Mission/Over"].activeSelf(); }))
      << "every crate taken, every helicopter home";
  EXPECT_EQ(raid.raid->spawnCount, 3);
  EXPECT_FLOAT_EQ(raid.scene["Ship"].GetComponent<CargoShip>()->cargoLevel, 0);
}

TEST(PirateHelicopterAIMission, TakesItsNumbersFromTheLevelAndTheDifficulty) {
  Raid raid;
  // The difficulty is set before the call that works out the numbers. They replace the scene's
  // own: the count goes from 3 to 12, the interval from 1 to 6 and the limit aloft from 2 to 4.
  raid.raid->localDifficulty = 2;
  raid.raid->ConfigureFromLevel(5);
  EXPECT_EQ(raid.raid->spawnCounter, 12);
  EXPECT_FLOAT_EQ(raid.raid->airbourneSpawnInterval, 6);
  EXPECT_EQ(raid.raid->maxNumberSimultaneousHelicopters, 4);
  raid.raid->localDifficulty = 1;
  raid.raid->ConfigureFromLevel(0);
  // Level 0 gives a limit of 0, not a minimum of one.
  EXPECT_EQ(raid.raid->maxNumberSimultaneousHelicopters, 0);
}

}  // namespace
}  // namespace game
