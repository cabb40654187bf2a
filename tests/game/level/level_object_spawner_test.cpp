/*
 * Runs a spawner in a small level and counts what it puts in the enemies folder. Build makes the
 * level and waits until it is ready; each test then starts play, pauses, resumes and lets game
 * time run. The counts at chosen moments show which state changes start, hold or end the spawning.
 */
#include "game/level/objects/level_object_spawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "categorised_object.h"
#include "engine/scene/world.h"
#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "level_scene_text.h"

namespace game {
namespace {

using engine::TestScene;

class SpawnerTest : public ::testing::Test {
 protected:
  void Build(const char* behaviour) {
    scene = std::make_unique<TestScene>(testing::LevelSceneText(std::string(R"(
    - name: Spawner
      position: [5, 0, 9]
      components:
        - LevelObjectSpawner: {objectToSpawn: {template: Buoy}, spawningInterwal: 1, spawnBehaviour: )") +
                                                                behaviour + "}\n"));
    scene->AddTemplate("Buoy", "name: Buoy\ncomponents: [CategorisedObject: {category: Enemy}]\n");
    scene->Build();
    LevelSystems::isReady = true;  // stands in for the main scene
    EXPECT_TRUE(
        scene->Eventually(1, [&] { return manager().levelState == LevelState::LevelReady; }));
  }
  LevelManager& manager() { return *LevelSystems::LevelManager(); }
  // Counts by name under the folder that the Enemy category leads to.
  int Buoys() {
    int count = 0;
    for (engine::SceneObject* spawned : scene->Find("LevelObjects/Enemies")->children())
      count += spawned->name() == "Buoy";
    return count;
  }
  void PauseAndResume() {
    manager().PauseLevel();
    scene->RunSeconds(0.5f);
    manager().ResumeLevel();
  }

  std::unique_ptr<TestScene> scene;
};

TEST_F(SpawnerTest, OnceSpawnsAtTheStartOfPlayAndNotAgainAfterAPause) {
  Build("Once");
  manager().StartLevel();
  EXPECT_EQ(Buoys(), 1);
  PauseAndResume();
  // Resuming enters play a second time; two seconds are twice the interval, so a repeated spawn
  // would show.
  scene->RunSeconds(2);
  EXPECT_EQ(Buoys(), 1);
}
TEST_F(SpawnerTest, AnIntervalKeepsOneRhythmAcrossAPause) {
  Build("Interval");
  manager().StartLevel();
  EXPECT_EQ(Buoys(), 0);  // the first comes one interval after play starts
  scene->RunSeconds(2.5f);
  EXPECT_EQ(Buoys(), 2);
  PauseAndResume();
  scene->RunSeconds(2);
  // Two and a half seconds of play before the pause and two after make 4.5, with spawns at 1, 2, 3
  // and 4; the paused half second adds nothing.
  EXPECT_EQ(Buoys(), 4);
  manager().LevelCompleted();
  manager().levelStateFSM->ChangeState(std::string("LevelReady"));  // time runs again
  scene->RunSeconds(3);
  EXPECT_EQ(Buoys(), 5);  // the spawn that was waiting still happens, then none
}

}  // namespace
}  // namespace game
