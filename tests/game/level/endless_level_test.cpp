// Endless levels: sections laid out ahead, the difficulty from the distance flown, and enemy
// spawn points answering their group.

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/level/builder/level_builder.h"
#include "game/level/builder/level_difficulty_system.h"
#include "game/level/registry/level_systems.h"
#include "game/level/sections/enemy_spawn_trigger_script.h"
#include "game/level/sections/enemy_spawner_script.h"
#include "level_scene_text.h"

namespace game {
namespace {

using engine::TestScene;

TEST(LevelBuilder, LaysTheFirstSectionsOutAlongZFromTheFirstTemplate) {
  TestScene scene(R"(
name: Builder
components: [LevelBuilder: {numberOfSections: 3, sectionTypes: [{template: Reef}, {template: Bay}]}]
)");
  scene.AddTemplate("Reef", "name: Reef\n");
  scene.AddTemplate("Bay", "name: Bay\n");
  scene.Build();
  scene.RunTicks(1);
  const LevelBuilder& builder = *scene["Builder"].GetComponent<LevelBuilder>();
  ASSERT_EQ(builder.currentSectionsQueue.size(), 3u);
  // Sections are 200 units apart, at z 0, 200 and 400, which leaves 600 as the next free place.
  // All three are Reef although Bay is listed as well.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(builder.currentSectionsQueue[i]->position().z, 200.0f * i);
    EXPECT_EQ(builder.currentSectionsQueue[i]->name(), "Reef");
  }
  EXPECT_EQ(builder.nextPosition.z, 600);
}

TEST(LevelDifficultySystem, IsOneLevelPerHundredUnitsFlownWithinItsBounds) {
  TestScene scene(R"(
- {name: Difficulty, components: [LevelDifficultySystem]}
- {name: Heli}
)");
  auto& difficulty = *scene["Difficulty"].GetComponent<LevelDifficultySystem>();
  // The test scene has no player vehicle, so the object to follow is set by hand.
  difficulty._playerVehicleTransform = &scene["Heli"];
  struct Case {
    float z;
    int level;
  };
  // The distance is divided by 100 and the fraction dropped: 250.7 gives 2. The result is held
  // between 1 and 50, so 99 (0) and -150 come out as 1, and 6000 (60) as 50.
  for (const Case& c : {Case{250.7f, 2}, Case{99, 1}, Case{-150, 1}, Case{6000, 50}}) {
    scene["Heli"].SetPosition({0, 20, c.z});
    scene.RunTicks(1);
    EXPECT_EQ(difficulty.currentDifficultyLevel, c.level) << c.z;
  }
  // With the time-based method the distance no longer counts: z 300 would give level 3, but the 50
  // of the last case stays.
  difficulty.method = LevelDifficultySystem::DifficultyMethod::Timebased;
  scene["Heli"].SetPosition({0, 20, 300});
  scene.RunTicks(1);
  EXPECT_EQ(difficulty.currentDifficultyLevel, 50);
}

TEST(EnemySpawnerScript, AnswersItsGroupOnceMoreThanItsLimitPerEnabling) {
  TestScene scene(testing::LevelSceneText(R"(
    - name: Spawner
      components: [EnemySpawnerScript: {enemyType: {template: Skiff}, spawnGroup: 3, maximumNumberOfSpawns: 2}]
)"));
  scene.AddTemplate("Skiff", "name: Skiff\ncomponents: [CategorisedObject: {category: Enemy}]\n");
  scene.Build();
  auto& spawner = *scene["LevelSystems/Spawner"].GetComponent<EnemySpawnerScript>();
  // Five of the six raises match group 3, and the 1 is ignored. The count stops at 3, one above
  // the limit of 2, so the last two matching raises change nothing.
  for (int group : {3, 1, 3, 3, 3, 3}) EnemySpawnTriggerScript::OnSpawnEnemiesEvent.Raise(group);
  EXPECT_EQ(spawner._currentSpawnCount, 3);

  scene["LevelSystems/Spawner"].SetActive(false);
  scene["LevelSystems/Spawner"].SetActive(true);
  EnemySpawnTriggerScript::OnSpawnEnemiesEvent.Raise(3);
  EXPECT_EQ(spawner._currentSpawnCount, 1) << "the count starts again at each enabling";
}

}  // namespace
}  // namespace game
