/*
 * Loads and unloads a small scene through the level loader and checks what it announces, when, and
 * in which state. The fixture puts one scene, "Harbour", into the library and listens to the
 * completion and progress events. Its handlers note the loader's state and the tick at that
 * moment, since both have moved on by the time a test can look. Tests start a load or unload,
 * advance the ticks and compare these notes with the loader's final state.
 */
#include "game/level/loading/level_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"

namespace game {
namespace {

using engine::TestScene;
using State = LevelLoader::State;

class LevelLoaderTest : public ::testing::Test {
 protected:
  LevelLoaderTest() : scene("{name: LevelLoader, components: [LevelLoader]}") {
    scene.library().AddSceneText("Harbour", "roots: [{name: Quay}]\n");
    scene.Build();
    loader = scene["LevelLoader"].GetComponent<LevelLoader>();
    LevelLoader::OnLoadingCompleted.Add([this] {
      ++completions;
      stateAtCompletion = loader->state;
      completedAtTick = ticks;
    });
    LevelLoader::OnLoadingProgressUpdated.Add([this](float p) { progress.push_back(p); });
  }
  ~LevelLoaderTest() override {
    // The events are class-wide and the handlers capture this fixture, or a test's locals, so none
    // may stay behind for the next test.
    LevelLoader::OnLoadingCompleted.Clear();
    LevelLoader::OnLoadingProgressUpdated.Clear();
    LevelLoader::OnUnLoadingCompleted.Clear();
  }
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      scene.RunTicks(1);
      // Counted after the tick has run, so a completion raised during the first tick is noted as
      // tick 0.
      ++ticks;
    }
  }
  engine::Scene* Harbour() { return scene.world().FindScene("Harbour"); }

  TestScene scene;
  LevelLoader* loader = nullptr;
  int ticks = 0;
  int completions = 0;
  int completedAtTick = -1;
  State stateAtCompletion = State::NoLevelLoaded;
  std::vector<float> progress;
};

TEST_F(LevelLoaderTest, AnnouncesTheLoadedLevelOnceAndMakesItTheActiveScene) {
  loader->LoadLevel("Harbour", "");
  EXPECT_TRUE(loader->IsLoading());
  Tick(10);

  EXPECT_EQ(completions, 1);
  EXPECT_EQ(stateAtCompletion, State::LoadingLevel);  // announced just before it is made active
  EXPECT_TRUE(loader->IsALevelLoaded());
  ASSERT_NE(Harbour(), nullptr);
  EXPECT_EQ(scene.world().activeScene(), Harbour());
  EXPECT_EQ(loader->nameOfLastLoadedLevel, "Harbour");
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1.0f);
  // The same value must not be reported twice in a row.
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_NE(progress[i], progress[i - 1]);
}

TEST_F(LevelLoaderTest, StretchesAQuickLoadToTheMinimumInRealTime) {
  loader->minimumLoadingTime = 3;
  engine::Time::SetTimeScale(0);  // the wait is in real time
  loader->LoadLevel("Harbour", "");
  // At 60 ticks a second this is 2 s, short of the 3 s minimum: the level is loaded but not yet
  // announced. Two more seconds pass the minimum, and the announcement falls near tick 180.
  Tick(60 * 2);
  EXPECT_TRUE(loader->IsALevelLoaded());
  EXPECT_EQ(completions, 0);
  Tick(60 * 2);
  EXPECT_EQ(completions, 1);
  // A stretched load is announced after the level has become the loaded one, whereas a quick load
  // without the minimum is announced while still in LoadingLevel.
  EXPECT_EQ(stateAtCompletion, State::LevelLoaded);
  EXPECT_NEAR(completedAtTick, 3 * 60, 3);
}

TEST_F(LevelLoaderTest, UnloadsBackToTheMainSceneAndSaysSoAFrameLater) {
  // Gives the loader a scene to go back to. It becomes the active one within the unload call,
  // before Harbour is gone.
  engine::Scene& main = scene.world().CreateScene("Main");
  loader->LoadLevel("Harbour", "");
  Tick(10);
  int unloaded = 0;
  State stateWhenUnloaded = State::LevelLoaded;
  LevelLoader::OnUnLoadingCompleted.Add([&] {
    ++unloaded;
    stateWhenUnloaded = loader->state;
  });

  loader->UnloadCurrentLevel();
  EXPECT_TRUE(loader->IsUnLoading());
  EXPECT_EQ(scene.world().activeScene(), &main);
  ASSERT_TRUE(scene.Eventually(1, [&] { return loader->state == State::NoLevelLoaded; }));
  // The state changes first and the event follows one tick later, so a listener finds
  // NoLevelLoaded already set.
  EXPECT_EQ(unloaded, 0);
  Tick(1);
  EXPECT_EQ(unloaded, 1);
  EXPECT_EQ(stateWhenUnloaded, State::NoLevelLoaded);
  EXPECT_EQ(Harbour(), nullptr);
  EXPECT_EQ(loader->nameOfLastLoadedLevel, "Harbour");
  Tick(5);
  EXPECT_EQ(unloaded, 1);
}

TEST_F(LevelLoaderTest, UnloadingWithNoLevelLogsAndEndsUnloaded) {
  engine::ExpectErrorLog("Failed to find Scene");
  loader->UnloadCurrentLevel();
  // Checked without a tick: with nothing to unload, the loader is back in its resting state when
  // the call returns.
  EXPECT_EQ(loader->state, State::NoLevelLoaded);
}

TEST_F(LevelLoaderTest, ALevelThatCannotBeLoadedIsNeverAnnounced) {
  engine::ExpectErrorLog("Fjord");
  // Fjord was never added to the library. The failed load must bring the loader back to
  // NoLevelLoaded, not leave it loading.
  loader->LoadLevel("Fjord", "");
  Tick(10);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(loader->state, State::NoLevelLoaded);
}

}  // namespace
}  // namespace game
