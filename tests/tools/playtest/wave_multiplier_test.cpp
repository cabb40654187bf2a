// Ten times the enemies, for measuring: a scene made through the multiplier has every wave, also
// one under an inactive state, sending ten times the pirates of the shipped content.

#include "tools/playtest/wave_multiplier.h"
#include "engine/testing/game_content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/enemies/waves/ai_attack_wave_2.h"
#include "game/enemies/waves/ai_attack_wave_mixed.h"

namespace playtest {
namespace {

const std::filesystem::path kContent = engine::GameContentFolder();

// Builds one scene through the multiplier and reads the wave components straight from the built
// objects, then builds it again from the library alone to compare.
TEST(WaveMultiplier, MultipliesEveryWaveOfTheSceneBeforeItComesToLife) {
  engine::ContentLibrary library(kContent);
  // The three children cover a wave whose numbers come from a template, a mixed wave written out
  // in the scene, and the other wave component. Their parent is inactive, so a walk over active
  // objects alone would miss them all.
  library.AddSceneText("Raid", R"(
roots:
  - name: Waves
    active: false
    children:
      - name: Skiffs
        template: Enemies/Waves/Boarding_Wave
      - name: Gunships
        components:
          - AIAttackWaveMixed:
              spawnTicketAllocation: 2
              maxNumberSimultaneousAIUnits: 3
              waveSpawnSequence:
                - {formationPrefab: {template: Enemies/Helicopters/StrayGunship_Formation_1x}}
      - name: Old
        components: [AIAttackWave2: {numberOfFormationsToSpawn: 4, maxNumberSimultaneousAIUnits: 2}]
)");
  engine::World world;
  engine::Scene& scene = world.CreateScene("Raid");
  WaveMultiplier waves(library, 10);
  std::vector<std::unique_ptr<engine::SceneObject>> roots;
  ASSERT_TRUE(waves.Build("Raid", scene, roots));
  ASSERT_EQ(roots.size(), 1u);
  const engine::SceneObject& root = *roots.front();
  // The checks below pick children by index, in the order the scene text lists them. An ASSERT
  // ends the test here, before a missing child could be indexed.
  ASSERT_EQ(root.children().size(), 3u);

  const auto* skiffs = root.children()[0]->GetComponent<game::AIAttackWaveMixed>();
  ASSERT_TRUE(skiffs);
  // The scene text gives no count for this wave; the 6 tickets of the plain build below become 6 *
  // 10 = 60.
  EXPECT_EQ(skiffs->spawnTicketAllocation, 60);
  EXPECT_EQ(skiffs->maxNumberSimultaneousAIUnits, 30);
  EXPECT_EQ(skiffs->minNumberSimultaneousAIUnits, 10);
  EXPECT_FLOAT_EQ(skiffs->spawnInterval, 1.2f);

  const auto* gunships = root.children()[1]->GetComponent<game::AIAttackWaveMixed>();
  ASSERT_TRUE(gunships);
  EXPECT_EQ(gunships->spawnTicketAllocation, 20);
  // The sequence grows with the tickets: its single entry becomes ten, and the last still names
  // the same formation as the first.
  ASSERT_EQ(gunships->waveSpawnSequence.size(), 10u);
  EXPECT_EQ(gunships->waveSpawnSequence.back().formationPrefab,
            gunships->waveSpawnSequence.front().formationPrefab);

  const auto* old = root.children()[2]->GetComponent<game::AIAttackWave2>();
  ASSERT_TRUE(old);
  EXPECT_EQ(old->numberOfFormationsToSpawn, 40);
  EXPECT_EQ(old->maxNumberSimultaneousAIUnits, 20);

  // The shipped content itself is as it was.
  std::vector<std::unique_ptr<engine::SceneObject>> plain;
  // Uses the same library after the multiplied build, so a change written into the shared content
  // would show here as 60 instead of 6.
  ASSERT_TRUE(library.Build("Raid", scene, plain));
  EXPECT_EQ(
      plain.front()->children()[0]->GetComponent<game::AIAttackWaveMixed>()->spawnTicketAllocation,
      6);
}

}  // namespace
}  // namespace playtest
