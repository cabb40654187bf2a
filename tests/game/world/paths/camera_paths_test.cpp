/*
 * Runs path animators, a follower tied to a master, evenly placed objects and a switch, all from
 * one shared scene text. Nothing plays until the switch is activated, and each later check depends
 * on the state the previous step left.
 */
#include <gtest/gtest.h>

#include "engine/animation/path_animator.h"
#include "engine/testing/test_scene.h"

namespace game {
namespace {

using engine::TestScene;

// A straight path of 100 north, an animator on it, and another waiting for it.
constexpr const char* kPaths = R"(
- name: Line
  components:
    - CameraPath: {points: [{position: [0, 0, 0]}, {position: [0, 0, 100]}], duration: 10}
    - PathAnimator: {animationObject: /Cart}
- name: Follower
  components:
    - CameraPath: {points: [{position: [0, 0, 0]}, {position: [0, 0, 100]}], duration: 10}
    - PathAnimator: {animationObject: /Trailer}
    - SlaveCameraPath: {masterCameraPathAnimator: /Line}
- {name: Cart}
- {name: Trailer}
- {name: Buoys, components: [PlaceObjectsAlongPath: {camerPath: /Line, objects: [/A, /B]}]}
- {name: A}
- {name: B}
- name: Switch
  active: false
  components: [ExternalCameraPathController: {function: Toggle, trigger: Both,
                                              cameraPathAnimators: [/Line]}]
)";

TEST(CameraPathsTest, PlacesObjectsEvenlyShortOfTheEnd) {
  TestScene scene(kPaths);
  scene.Build();
  // The spacing is the length divided by the number of objects, 100 / 2 = 50, so the far end at
  // 100 stays empty.
  EXPECT_NEAR(scene["A"].position().z, 0, 1e-3);
  EXPECT_NEAR(scene["B"].position().z, 50, 1e-2);
}

TEST(CameraPathsTest, ASwitchTogglesItsAnimatorsAndASlaveLeavesWithItsMaster) {
  TestScene scene(kPaths);
  scene.Build();
  auto& line = *scene["Line"].GetComponent<engine::PathAnimator>();
  auto& follower = *scene["Follower"].GetComponent<engine::PathAnimator>();
  scene.RunSeconds(1);
  EXPECT_FALSE(follower.playing());  // its master has not played

  // With the trigger set to Both, activating and deactivating the switch each toggle the line
  // once: on here, off again below.
  scene["Switch"].SetActive(true);
  EXPECT_TRUE(line.playing());
  scene.RunSeconds(1);
  EXPECT_TRUE(follower.playing());
  // The path runs 100 units in 10 seconds, so about 10 after one second; 5 leaves room for a late
  // start.
  EXPECT_GT(scene["Trailer"].position().z, 5);
  scene["Switch"].SetActive(false);
  EXPECT_FALSE(line.playing());
}

}  // namespace
}  // namespace game
