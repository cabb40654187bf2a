/*
 * Checks how often a SimpleGraphUpdate asks for an update, in scenes that differ in the level's
 * state and in whether an object named A* exists. Each case builds a fresh scene, sets the state
 * by hand, runs three seconds and compares the count with a range.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_scene.h"
#include "game/enemies/navigation/simple_graph_update.h"
#include "game/level/flow/level_manager.h"

namespace game {
namespace {

using engine::TestScene;

std::string Level(bool withGraphs) {
  return std::string(withGraphs ? "- name: A*\n" : "") + R"(
- name: LevelManager
  components: [LevelManager: {enabled: false}]  # its states are not needed here
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Floe
  components: [BoxCollider: {size: [10, 2, 10]}, SimpleGraphUpdate: {frequency: 2}]
)";
}

TEST(SimpleGraphUpdate, AsksAtItsFrequencyOnlyWhileTheLevelIsPlayedAndHasGraphs) {
  struct Case {
    bool graphs;
    LevelState state;
    // Both ends count. At frequency 2, three seconds make 6 requests, and 5 allows for one falling
    // just past the end.
    int atLeast, atMost;
  } cases[] = {
      {true, LevelState::Ingame, 5, 6},
      {true, LevelState::Paused, 0, 0},
      {false, LevelState::Ingame, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.graphs << " " << engine::EnumName(c.state));
    TestScene scene(Level(c.graphs));
    scene["LevelManager"].GetComponent<LevelManager>()->levelState = c.state;
    scene.RunSeconds(3);
    const auto asked = scene["Floe"].GetComponent<SimpleGraphUpdate>()->updatesRequested();
    EXPECT_GE(asked, c.atLeast);
    EXPECT_LE(asked, c.atMost);
  }
}

}  // namespace
}  // namespace game
