// The authored boarding wave, its formations and the skiff, played against one ship on open
// water: the main road of a convoy level.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/base/basic_enemy.h"
#include "game/enemies/boats/boarding_objective.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/enemies/waves/ai_attack_wave_2.h"
#include "game/enemies/waves/ai_attack_wave_mixed.h"
#include "game/level/missions/mission_manager.h"
#include "game/world/camera/fix_positioned_follow_camera_rig.h"

namespace game {
namespace {

using engine::SceneObject;

// Runs the authored boarding wave from spawn to return: skiffs leave the spawn point, cross a
// baked sea, dock at the ship's slots, take her and sail home to their pool. Convoy builds the
// level and starts the wave, and Skiffs lists the boats that are out at that moment, so the tests
// can follow the wave through the boats, the ship's target and the wave's own state. The last test
// builds a smaller level of its own with AIAttackWave2, which sends one skiff at a time. Both
// set-ups bake the sea into the shared Navigation before the wave is switched on.
struct Convoy {
  // The wave sits under an inactive parent so that its target, spawn point and camera can be
  // filled in before it runs. InitializeWave comes after those fields and before SetActive, since
  // the wave starts its work once it is active.
  Convoy()
      : scene(R"(
- name: MissionManager
  components: [MissionManager: {}]
  children:
    - name: Waves
      active: false
      children: [{name: Boarding, template: Enemies/Waves/Boarding_Wave}]
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Ship
  position: [0, 0, 1400]
  components:
    - BoardingObjectiveTarget: {completionType: Timer, objectiveCompletionTime: 20, slots: ["0", "1", "2", "3"]}
  children:
    - {name: "0", position: [-40, 0, 60]}
    - {name: "1", position: [40, 0, 60]}
    - {name: "2", position: [-40, 0, -60]}
    - {name: "3", position: [40, 0, -60]}
- name: Spawn
- {name: IntroCam, active: false, components: [FixPositionedFollowCameraRig: {}]}
)") {
    scene.Build();
    // The sea reaches 3000 units each way from the origin, which holds the spawn point at z = 0
    // and the ship at z = 1400 with room to spare around both. A cell of 10 is small against the
    // 80 units between the ship's two rows of slots.
    engine::NavigationGraphSettings sea;
    sea.min = {-3000, 0, -3000};
    sea.max = {3000, 0, 3000};
    sea.cellSize = 10;
    engine::Navigation::Get().Bake({sea});
    scene["MissionManager"].GetComponent<MissionManager>()->state =
        MissionManager::State::InProgress;
    ship = scene["Ship"].GetComponent<BoardingObjectiveTarget>();
    wave = scene["MissionManager/Waves/Boarding"].GetComponent<AIAttackWaveMixed>();
    // A level gets these from its mission; here they are given by hand.
    wave->objectiveSource = ObjectiveSource::ManualConfiguration;
    wave->boardingObjectivesTargets = {ship};
    wave->surfaceSpawnPoints = {&scene["Spawn"]};
    wave->introCam = scene["IntroCam"].GetComponent<FixPositionedFollowCameraRig>();
    wave->introCamOnFirstSpawn = true;
    wave->InitializeWave();
    scene["MissionManager/Waves"].SetActive(true);
  }
  // Searches the whole scene afresh on each call, so callers should not keep the pointers once
  // boats may have gone back to the pool. The first test reads an empty list as every skiff being
  // home, so it relies on pooled boats not being found.
  std::vector<AIUnit*> Skiffs() {
    std::vector<AIUnit*> found;
    for (SceneObject* root : scene.scene()->roots())
      for (AIUnit* unit : root->GetComponentsInChildren<AIUnit>()) found.push_back(unit);
    return found;
  }
  engine::TestScene scene;
  BoardingObjectiveTarget* ship = nullptr;
  AIAttackWaveMixed* wave = nullptr;
};

TEST(BoardingWave, SkiffsSailToTheShipDockAtItsSlotsBoardItAndGoHome) {
  Convoy convoy;
  ASSERT_TRUE(convoy.scene.Eventually(2, [&] { return !convoy.Skiffs().empty(); }));
  ASSERT_TRUE(convoy.scene.Eventually(60, [&] {
    return convoy.ship->objectiveTargetState == ObjectiveState::InProgress;
  })) << "a skiff docked";
  for (AIUnit* skiff : convoy.Skiffs()) {
    auto* task = skiff->object().GetComponent<BoardingObjective>();
    // Some skiffs may still be under way or waiting when the first one docks; those have no place
    // at the ship to measure yet.
    if (task->unitObjectiveState != ObjectiveState::InProgress) continue;
    ASSERT_NE(task->slot(), nullptr);
    EXPECT_LT(glm::distance(skiff->object().position(), task->slot()->position()), 25);
  }

  // The ship's timer needs 20 seconds from the first docking, so 25 leaves a margin without hiding
  // a timer that fails to run.
  ASSERT_TRUE(convoy.scene.Eventually(
      25, [&] { return convoy.ship->objectiveTargetState == ObjectiveState::Completed; }));
  EXPECT_TRUE(convoy.scene.Eventually(0.1f, [&] {
    return convoy.ship->stats.numberOfPursuersThatCompletedTheirMission >= 1;
  })) << "the docked skiffs report their boarding";
  EXPECT_TRUE(convoy.scene.Eventually(1, [&] {
    return convoy.wave->state == AttackWaveState::Completed;
  })) << "no ship is left to board";
  // The count is taken after the wave has completed. From here it may fall as boats leave, but a
  // rise would mean another spawn.
  const std::size_t out = convoy.Skiffs().size();
  EXPECT_TRUE(convoy.scene.Throughout(2, [&] { return convoy.Skiffs().size() <= out; }))
      << "a completed wave sends no more skiffs";
  // The way back is as long as the way out, about 1400 units, and the last skiffs may have been
  // far from the ship when she was taken.
  EXPECT_TRUE(convoy.scene.Eventually(90, [&] { return convoy.Skiffs().empty(); }))
      << "every skiff went home and back to its pool";
}

TEST(BoardingWave, ShowsItsFirstSkiffsAndGivesTheViewBackWhenSwitchedOffMeanwhile) {
  Convoy convoy;
  auto* camera = convoy.scene["IntroCam"].GetComponent<FixPositionedFollowCameraRig>();
  ASSERT_TRUE(convoy.scene.Eventually(3.5f, [&] { return convoy.scene["IntroCam"].activeSelf(); }));
  // The camera has to follow one of the spawned boats, so the object it looks at must carry an
  // AIUnit.
  ASSERT_TRUE(camera->lookAtObject);
  EXPECT_NE(camera->lookAtObject->GetComponent<AIUnit>(), nullptr);

  // Switching the wave off in the middle of the shot must both hide the camera and drop the skiff
  // it looks at, or the view would stay with a boat that may go back to its pool.
  convoy.scene["MissionManager/Waves"].SetActive(false);
  EXPECT_FALSE(convoy.scene["IntroCam"].activeSelf());
  EXPECT_FALSE(camera->lookAtObject);
  convoy.scene["MissionManager/Waves"].SetActive(true);
  // The first showing came within 3.5 seconds, so 4 seconds without one are long enough to catch a
  // repeat.
  EXPECT_TRUE(convoy.scene.Throughout(4, [&] { return !convoy.scene["IntroCam"].activeSelf(); }))
      << "shown once";
}

// A skiff that comes out of its pool for the tenth time docks just as it did the first time.
TEST(BoardingWave, ASkiffFromThePoolBehavesAsNewEveryTime) {
  engine::TestScene scene(R"(
- name: MissionManager
  components: [MissionManager: {}]
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Ship
  position: [0, 0, 700]
  components:
    - BoardingObjectiveTarget: {completionType: Points, slots: ["0", "1", "2", "3"]}
  children:
    - {name: "0", position: [-40, 0, 60]}
    - {name: "1", position: [40, 0, 60]}
    - {name: "2", position: [-40, 0, -60]}
    - {name: "3", position: [40, 0, -60]}
- name: Spawn
- name: Wave
  active: false
  components:
    - AIAttackWave2:
        objectiveSource: ManualConfiguration
        attackType: Boarding
        _objectivesTargets: [/Ship]
        spawnPoints: [/Spawn]
        formationPrefab: {template: Enemies/Boats/Boarding/Boarding_Formation_1x}
        numberOfFormationsToSpawn: 10
        maxNumberSimultaneousAIUnits: 1
        spawnInterval: 0.5
)");
  scene.Build();
  engine::NavigationGraphSettings sea;
  sea.min = {-3000, 0, -3000};
  sea.max = {3000, 0, 3000};
  sea.cellSize = 10;
  engine::Navigation::Get().Bake({sea});
  scene["MissionManager"].GetComponent<MissionManager>()->state = MissionManager::State::InProgress;
  auto* ship = scene["Ship"].GetComponent<BoardingObjectiveTarget>();
  scene["Wave"].SetActive(true);
  auto* wave = scene["Wave"].GetComponent<AIAttackWave2>();
  // The wave may look its spawn points up in the mission; here it keeps its own.
  wave->spawnPoints = {&scene["Spawn"]};

  std::set<const SceneObject*> skiffs;
  // With at most one unit out at a time, the next skiff can come only once the last is gone. Ten
  // formations of one boat therefore give ten lives in a row, each ended here by sinking the boat
  // after it docks.
  for (int life = 1; life <= 10; ++life) {
    BoardingObjective* docked = nullptr;
    ASSERT_TRUE(scene.Eventually(60,
                                 [&] {
                                   for (SceneObject* root : scene.scene()->roots())
                                     for (auto* task :
                                          root->GetComponentsInChildren<BoardingObjective>())
                                       if (task->unitObjectiveState == ObjectiveState::InProgress)
                                         docked = task;
                                   return docked != nullptr;
                                 }))
        << "life " << life;
    // A sunk skiff that stayed on the ship's list would make this 2 in the next life.
    EXPECT_EQ(ship->pursuers.size(), 1u) << "life " << life;
    skiffs.insert(&docked->object());
    docked->GetComponent<BasicEnemy>()->HitByCollision(1000);
    // Lets the sunk boat leave play before the next search, which would otherwise find its old
    // InProgress state and count the same life twice.
    scene.RunTicks(2);
  }
  // Ten lives on no more than two objects means the pool is really in use, without which the test
  // would show nothing about reuse.
  EXPECT_LE(skiffs.size(), 2u) << "the same skiffs came back from the pool";
  EXPECT_TRUE(scene.Eventually(2, [&] { return wave->state == AttackWave2State::Completed; }));
  // One assignment for each life: a skiff that came back without a target, or was given one twice,
  // would change the total.
  EXPECT_EQ(ship->stats.numberOfPursuersAssignedToTarget, 10);
}

}  // namespace
}  // namespace game
