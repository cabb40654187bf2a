/*
 * Checks how an AIAttackWave chooses its own formation from an attack kind and a level number. The
 * fixture registers a few formation templates by path, ConfigureAttackAttributes looks one up, and
 * the tests compare the result with the template at the expected path.
 */
#include "game/enemies/waves/ai_attack_wave.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/targets/ai_objective_target.h"

namespace game {
namespace {

struct Procedural {
  explicit Procedural(const std::string& attackType)
      : scene(
            R"(
- name: Wave
  components:
    - AIAttackWave: {attackType: )" +
            attackType +
            R"(, objectiveSource: ManualConfiguration, boardingObjectivesTargets: [/Ship, null], cargoLiftObjectivesTargets: [/Ship]}
- name: Ship
  components: [AIObjectiveTarget: {completionType: Points}]
)") {
    // Size 1 is there for attack, boarding and cargo lift, so the random attack at level 0 finds a
    // template whichever of them it draws.
    for (const char* path :
         {"Enemies/Boats/Attack_Formation_2x", "Enemies/Boats/Boarding_Formation_3x",
          "Enemies/Aircraft/CargoLift_Formation_1x", "Enemies/Boats/Boarding_Formation_1x",
          "Enemies/Boats/Attack_Formation_1x"})
      scene.AddTemplate(path, std::string("{name: F, components: [Formation: {}]}"));
    wave = scene["Wave"].GetComponent<AIAttackWave>();
  }
  engine::TestScene scene;
  AIAttackWave* wave = nullptr;
};

TEST(AIAttackWave, PicksItsFormationByKindAndByTheLevelsSeries) {
  struct Row {
    const char* kind;
    int level;
    const char* path;
  };
  // The size ends the path: level 15 gives 2 and so "_2x", level 25 gives 3, level 3 gives 1.
  for (const Row row : {Row{"AttackPlayer", 15, "Enemies/Boats/Attack_Formation_2x"},
                        Row{"Boarding", 25, "Enemies/Boats/Boarding_Formation_3x"},
                        Row{"CargoLift", 3, "Enemies/Aircraft/CargoLift_Formation_1x"}}) {
    Procedural procedural(row.kind);
    procedural.wave->ConfigureAttackAttributes(row.level);
    ASSERT_TRUE(procedural.wave->formationPrefab) << row.kind;
    EXPECT_EQ(procedural.wave->formationPrefab.TryGet(), engine::Resources::LoadTemplate(row.path))
        << row.kind;
  }
}

// RandomAttack is only a request: configuring replaces it with a concrete kind and sets the spawn
// mode too.
TEST(AIAttackWave, ARandomAttackChoosesAKindAndItsTargetsAndSpawnsAtIntervals) {
  Procedural procedural("RandomAttack");
  procedural.wave->ConfigureAttackAttributes(0);
  EXPECT_EQ(procedural.wave->spawnMode, SpawnMode::FixedInterval);
  EXPECT_NE(procedural.wave->attackType, ProceduralAttackType::RandomAttack);
  EXPECT_TRUE(procedural.wave->formationPrefab);
}

// Level 77 is past the last series, so the size is 0 and the path ends in "_0x", where no template
// is registered. The expected error is announced before the call that logs it.
TEST(AIAttackWave, ASizeWithoutATemplateLeavesItWithoutAFormationAndSaysSo) {
  Procedural procedural("Boarding");
  engine::ExpectErrorLog("no formation template at Enemies/Boats/Boarding_Formation_0x");
  procedural.wave->ConfigureAttackAttributes(77);
  EXPECT_FALSE(procedural.wave->formationPrefab);
}

// Levels count in tens: up to 9 gives 1, the tens 2, the twenties 3. Level 35 skips to 5, and from
// 40 the result is 0, which names no formation.
TEST(AIAttackWave, ProceduralFormationSizeGrowsWithTheSeries) {
  EXPECT_EQ(AIAttackWave::GetProceduralFormationSize(-9), 1);
  EXPECT_EQ(AIAttackWave::GetProceduralFormationSize(9), 1);
  EXPECT_EQ(AIAttackWave::GetProceduralFormationSize(10), 2);
  EXPECT_EQ(AIAttackWave::GetProceduralFormationSize(29), 3);
  EXPECT_EQ(AIAttackWave::GetProceduralFormationSize(35), 5);
  EXPECT_EQ(AIAttackWave::GetProceduralFormationSize(40), 0);
}

}  // namespace
}  // namespace game
