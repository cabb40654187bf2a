// Plays the workshop scene of steering on the sea as it is written in the content folder: a path
// round an obstacle, and two boats that avoid each other on a collision course.

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/navigation/local_avoidance.h"
#include "engine/navigation/path_follower.h"
#include "engine/testing/test_scene.h"
#include "workshop_scene.h"

namespace game {
namespace {

TEST(WorkshopScenes, TheLaunchFindsItsWayRoundTheBreakwaterAndTheSkiffsPassEachOther) {
  engine::TestScene scene(Workshop("EnemiesSteering.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  engine::SceneObject& launch = scene["PilotLaunch"];
  engine::SceneObject& east = scene["EastSkiff"];
  engine::SceneObject& west = scene["WestSkiff"];
  const auto& follower = *launch.GetComponent<engine::PathFollower>();
  const float startGap = glm::distance(east.position(), west.position());

  float closest = startGap;
  bool crossedTheWall = false;
  for (int tick = 0; tick < 60 * 20 && !follower.targetReached(); ++tick) {
    scene.RunTicks(1);
    closest = std::min(closest, glm::distance(east.position(), west.position()));
    const glm::vec3 at = launch.position();
    // The breakwater runs from x -240 to 120 across z 0; the launch may only pass its ends.
    if (std::abs(at.z) < 10 && at.x > -240 && at.x < 120) crossedTheWall = true;
  }
  EXPECT_TRUE(follower.targetReached()) << "the launch reaches its mooring";
  EXPECT_LT(glm::distance(launch.position(), scene["Mooring"].position()), 10);
  EXPECT_FALSE(crossedTheWall) << "it went round the breakwater, not through it";
  EXPECT_EQ(launch.position().y, 0) << "it keeps to the sea";

  // Each skiff was steered at the other's berth at 10 units a second and got there, bending
  // round the other on the way rather than through it.
  EXPECT_GE(closest, 8.0f) << "the skiffs, 6 units in radius each, never ran into each other";
  scene.RunSeconds(8);
  EXPECT_LT(glm::distance(east.position(), scene["WestBerth"].position()), 8);
  EXPECT_LT(glm::distance(west.position(), scene["EastBerth"].position()), 8);
  EXPECT_LE(glm::length(east.GetComponent<engine::LocalAvoidance>()->desiredVelocity()), 10.01f);
}

}  // namespace
}  // namespace game
