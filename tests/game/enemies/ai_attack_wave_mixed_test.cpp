#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/ai/ai_objective.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/enemies/waves/ai_attack_wave_mixed.h"
#include "game/level/missions/mission_manager.h"
#include "wave_scene.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A boarding wave of single skiffs against one ship. The skiffs' mover and task are the test
// ones of the unit tests: they arrive at once and work until told otherwise.
struct Wave {
  // The wave's fields are spliced into the scene's text and so must carry their own indentation
  // and line ends. The skiff's extra fields land inside a braced list and therefore have to begin
  // with a comma.
  explicit Wave(const std::string& waveFields, const std::string& skiffTaskFields = "")
      : scene(WaveScene("attackType: Boarding\n"
                        "boardingObjectivesTargets: [/Ship]\n"
                        "surfaceSpawnPoints: [/Spawn]\n" +
                            waveFields,
                        R"(- name: Ship
  position: [0, 0, 500]
  components: [AIObjectiveTarget: {completionType: Points}]
- name: Spawn
  position: [0, 0, -500]
)")) {
    // The templates are registered before the scene is built, since each formation refers to its
    // unit by template path and the wave spawns from them later.
    scene.AddTemplate("Enemies/Boats/Boarding/Boarding_Formation_1x", R"(
name: Boarding_Formation_1x
components:
  - LevelObject: {poolingEnabled: true}
  - Formation: {formationType: Sea, positions: [P0]}
children:
  - name: P0
    components: [FormationPosition: {role: Leader, unitTypePrefab: {template: Enemies/Boats/Skiff}}]
)");
    scene.AddTemplate("Enemies/Boats/Skiff", R"(
name: Skiff
components:
  - BasicEnemy: {healthPoints: 30, poolingEnabled: true}
  - ScriptedObjective: {objectiveType: Boarding)" +
                                                 skiffTaskFields +
                                                 R"(}
  - JumpingMover: {}
  - AIUnit: {}
)");
    scene.AddTemplate("Enemies/Boats/Attack/Attack_Formation_1x", R"(
name: Attack_Formation_1x
components:
  - LevelObject: {poolingEnabled: true}
  - Formation: {formationType: Sea, positions: [P0]}
children:
  - name: P0
    components: [FormationPosition: {role: Leader, unitTypePrefab: {template: Enemies/Boats/Gunboat}}]
)");
    scene.AddTemplate("Enemies/Boats/Gunboat", R"(
name: Gunboat
components:
  - BasicEnemy: {healthPoints: 30, poolingEnabled: true}
  - ScriptedObjective: {objectiveType: AttackPlayer}
  - JumpingMover: {}
  - AIUnit: {}
)");
    scene.Build();
    // The mission is put in progress by hand, as no test here plays through a mission's own start.
    scene["MissionManager"].GetComponent<MissionManager>()->state =
        MissionManager::State::InProgress;
    wave = scene["MissionManager/Waves"].GetComponent<AIAttackWaveMixed>();
    ship = scene["Ship"].GetComponent<AIObjectiveTarget>();
  }
  // The list is gathered afresh from the scene's roots at each call and holds every kind of unit,
  // gunboats too. The tests count on units that have gone home to the pool no longer being in it.
  std::vector<AIUnit*> Skiffs() {
    std::vector<AIUnit*> found;
    for (SceneObject* root : scene.scene()->roots())
      for (AIUnit* unit : root->GetComponentsInChildren<AIUnit>()) found.push_back(unit);
    return found;
  }
  void Start() {
    wave->InitializeWave();
    scene["MissionManager/Waves"].SetActive(true);
  }
  TestScene scene;
  AIAttackWaveMixed* wave = nullptr;
  AIObjectiveTarget* ship = nullptr;
};

TEST(AIAttackWaveMixed, SpawnsItsSequenceOnePerIntervalAndEndsWhenItsUnitsAreHome) {
  Wave w("            spawnTicketAllocation: 3\n            spawnInterval: 1\n");
  w.Start();
  EXPECT_EQ(w.wave->waveSpawnSequence.size(), 3u);
  // Three spawns need six pooled objects, since each brings a formation and the skiff in it.
  EXPECT_EQ(w.wave->LevelObjectPoolRequirements().size(), 6u);
  // The first skiff comes at once and the others one second apart, at about 0, 1 and 2 seconds.
  // That makes one at 0.5 seconds and all three at 2.7.
  w.scene.RunSeconds(0.5f);
  EXPECT_EQ(w.Skiffs().size(), 1u);
  w.scene.RunSeconds(2.2f);
  ASSERT_EQ(w.Skiffs().size(), 3u);
  EXPECT_EQ(w.wave->numberOfSpawnTicketsUsed(), 3);
  EXPECT_EQ(w.ship->stats.numberOfPursuersAssignedToTarget, 3);
  EXPECT_EQ(w.wave->state, AttackWaveState::InProgress);

  // The ship is taken and every skiff's job is done: they go home, leave, and the wave ends.
  w.scene.RunSeconds(0.5f);
  w.ship->Completed();
  // The list returned by Skiffs is a copy of pointers, so changing the units' states inside the
  // loop cannot disturb the loop itself.
  for (AIUnit* skiff : w.Skiffs())
    skiff->GetObjective()->unitObjectiveState = ObjectiveState::Completed;
  EXPECT_TRUE(w.scene.Eventually(3, [&] { return w.Skiffs().empty(); }));
  EXPECT_EQ(w.wave->state, AttackWaveState::Completed);
  EXPECT_TRUE(w.wave->activeAIUnits().empty());
}

TEST(AIAttackWaveMixed, CarriesOnWithItsSequenceWhenEnabledAgain) {
  Wave w("            spawnTicketAllocation: 3\n            spawnInterval: 1\n");
  w.Start();
  w.scene.RunSeconds(0.5f);
  w.scene["MissionManager/Waves"].SetActive(false);
  w.scene.RunSeconds(3);
  // The count has stood still for three seconds, so no tickets are spent while the wave is off.
  // Enabling it again has to bring the total to three, not start a new sequence of three.
  EXPECT_EQ(w.Skiffs().size(), 1u);
  w.scene["MissionManager/Waves"].SetActive(true);
  w.scene.RunSeconds(3);
  EXPECT_EQ(w.Skiffs().size(), 3u);
  EXPECT_EQ(w.wave->numberOfSpawnTicketsUsed(), 3);
}

TEST(AIAttackWaveMixed, SpawningOnEnableRunsOneSequenceSpawner) {
  Wave w(
      "            spawnTicketAllocation: 3\n            spawnInterval: 1\n"
      "            spawnMode: JustSpawnOnEnable\n");
  w.wave->InitializeWave();
  const engine::Scheduler& routines = engine::World::Get().scheduler();
  // The baseline is taken after the wave is initialised but before it is enabled, so the
  // difference counts only what enabling starts.
  const std::size_t before = routines.routineCount();
  w.scene["MissionManager/Waves"].SetActive(true);
  ASSERT_EQ(w.Skiffs().size(), 1u);
  w.Skiffs()[0]->object().SetActive(false);  // its own routines end with it
  EXPECT_EQ(routines.routineCount(), before + 2) << "the sequence spawner and its interval timer";
  w.scene.RunSeconds(2.5f);
  EXPECT_EQ(w.wave->numberOfSpawnTicketsUsed(), 3);
}

TEST(AIAttackWaveMixed, ABudgetRaisedAfterTheSequenceWasBuiltStillLetsTheWaveEnd) {
  Wave w("            spawnTicketAllocation: 1\n            spawnInterval: 1\n");
  w.wave->InitializeWave();
  w.wave->localDifficulty = 1;
  // The sequence was already built with one entry when the budget rises to five tickets. The wave
  // can therefore never use them all, and it has to end once its only unit is gone.
  w.wave->ConfigureSpawnAttributes(6);  // 5 tickets, at most 5, every 5 s
  EXPECT_EQ(w.wave->spawnTicketAllocation, 5);
  EXPECT_FLOAT_EQ(w.wave->spawnInterval, 5);
  w.scene["MissionManager/Waves"].SetActive(true);
  w.scene.RunSeconds(0.5f);
  ASSERT_EQ(w.wave->activeAIUnits().size(), 1u);
  w.wave->activeAIUnits()[0]->object().SetActive(false);
  EXPECT_TRUE(w.scene.Eventually(2, [&] { return w.wave->state == AttackWaveState::Completed; }));
}

TEST(AIAttackWaveMixed, AUnitWhoseTaskRefusesItsTargetGoesHomeAndTheWaveEnds) {
  // The ship's own test still lists it, but the skiffs' task calls it obsolete, so every start is
  // refused from inside the assignment.
  Wave w("            spawnTicketAllocation: 1\n            spawnInterval: 1\n",
         ", objectiveTargetStatus: ObjectiveIsObsolete");
  w.Start();
  w.scene.RunSeconds(0.5f);
  // The wave is already over at half a second, while its skiff may still be on the way home. The
  // two are checked separately for that reason.
  EXPECT_EQ(w.wave->state, AttackWaveState::Completed) << "no target is left for its kind";
  EXPECT_TRUE(w.scene.Eventually(3, [&] { return w.Skiffs().empty(); })) << "home, and pooled";
  EXPECT_EQ(w.ship->objectiveTargetState, ObjectiveState::NotStarted);
}

TEST(AIAttackWaveMixed, AFormationWhoseLeaderFindsNoTargetLeavesAndTheWaveEnds) {
  Wave w("            spawnTicketAllocation: 2\n            spawnInterval: 1\n");
  // The attack type is changed before Start, because initialising the wave is what builds the
  // sequence from it. From here on the wave sends gunboats instead of skiffs.
  w.wave->attackType = AIAttackWaveMixed::AttackType::AttackPlayer;  // and there is no player
  w.Start();
  w.scene.RunSeconds(0.5f);
  EXPECT_TRUE(w.Skiffs().empty()) << "the gunboat did not wait at its spawn point";
  EXPECT_TRUE(w.scene.Eventually(1, [&] {
    for (SceneObject* root : w.scene.scene()->roots())
      if (root->GetComponentInChildren<Formation>()) return false;
    return true;
  })) << "nor did its formation";
  EXPECT_TRUE(w.scene.Eventually(3, [&] { return w.wave->state == AttackWaveState::Completed; }));
  // The first formation leaving must not stop the sequence: the second ticket is still spent a
  // second later, and only then may the wave end.
  EXPECT_EQ(w.wave->numberOfSpawnTicketsUsed(), 2);
}

TEST(AIAttackWaveMixed, KeepsTheAuthoredSettingsOutsideTheTable) {
  struct Case {
    int level, difficulty, tickets, maximum;
    // The first two cases are in the table and replace all three settings. Level 9 at difficulty 2
    // and level 3 at difficulty 4 are not, so they keep the authored 4 tickets, at most 6 units
    // and 7 seconds.
    float interval;
  } cases[] = {{7, 1, 8, 21, 5}, {18, 3, 34, 34, 13}, {9, 2, 4, 6, 7}, {3, 4, 4, 6, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << "/" << c.difficulty);
    // Each case gets a new wave with the authored values, so that settings taken from the table in
    // one case cannot pass for kept ones in the next.
    Wave w(
        "            spawnTicketAllocation: 4\n            maxNumberSimultaneousAIUnits: 6\n"
        "            spawnInterval: 7\n");
    w.wave->localDifficulty = c.difficulty;
    w.wave->ConfigureSpawnAttributes(c.level);
    EXPECT_EQ(w.wave->spawnTicketAllocation, c.tickets);
    EXPECT_EQ(w.wave->maxNumberSimultaneousAIUnits, c.maximum);
    EXPECT_FLOAT_EQ(w.wave->spawnInterval, c.interval);
  }
}

}  // namespace
}  // namespace game
