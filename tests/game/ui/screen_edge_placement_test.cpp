#include "game/ui/indicators/screen_edge_placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/testing/test_scene.h"

namespace game {
namespace {

using Mode = ScreenEdgePlacement::Mode;

constexpr glm::vec2 kGui{1920, 1080};

class ScreenEdgePlacementTest : public ::testing::Test {
 protected:
  ScreenEdgePlacement::Result At(glm::vec3 point, Mode mode) {
    return ScreenEdgePlacement::Place(*scene["Camera"].GetComponent<engine::Camera>(), point, point,
                                      kGui, 50, mode, 0);
  }
  engine::TestScene scene{"{name: Camera, components: [Camera: {}]}"};
};

TEST_F(ScreenEdgePlacementTest, AnEnemyFarRightSitsOnTheBorderOrTheCircle) {
  ScreenEdgePlacement::Result border = At({5000, 0, 100}, Mode::ScreenBorder);
  EXPECT_FALSE(border.onScreen);
  EXPECT_FLOAT_EQ(border.position.x, 1870);
  EXPECT_NEAR(border.position.y, 540, 0.5f);

  // On the circle on the right, and below the middle: nearly beside the camera, the way round
  // to it is long.
  ScreenEdgePlacement::Result circle = At({5000, 0, 100}, Mode::Circle);
  float a = glm::radians(circle.angleDegrees);
  EXPECT_NEAR(circle.position.x, 960 + 490 * std::cos(a), 0.5f);
  EXPECT_NEAR(circle.position.y, 540 + 490 * std::sin(a), 0.5f);
  EXPECT_GT(circle.position.x, 960 + 0.7f * 490);
  EXPECT_LT(circle.position.y, 540);
}

TEST_F(ScreenEdgePlacementTest, AnEnemyInViewStaysWhereItIsSeen) {
  ScreenEdgePlacement::Result seen = At({0, 0, 100}, Mode::ScreenBorder);
  EXPECT_TRUE(seen.onScreen);
  EXPECT_NEAR(seen.position.x, 960, 0.5f);
  EXPECT_NEAR(seen.position.y, 540, 0.5f);
}

// Behind the camera the marker is never on screen, and it points the way the boat lies: to its
// side of the view, and down when it is straight behind.
TEST_F(ScreenEdgePlacementTest, AnEnemyBehindIsOnTheRingOnItsOwnSide) {
  ScreenEdgePlacement::Result straight = At({0, 0, -100}, Mode::Circle);
  EXPECT_FALSE(straight.onScreen);
  EXPECT_NEAR(straight.angleDegrees, -90, 0.5f);

  ScreenEdgePlacement::Result left = At({-80, 0, -100}, Mode::Circle);
  EXPECT_FALSE(left.onScreen);
  EXPECT_LT(left.position.x, 960) << "a boat behind on the left is pointed at on the left";
  ScreenEdgePlacement::Result right = At({80, 20, -100}, Mode::Circle);
  EXPECT_GT(right.position.x, 960);
  EXPECT_LT(right.position.y, 540) << "behind, even above the camera, the way is round and down";

  ScreenEdgePlacement::Result border = At({-80, 0, -100}, Mode::ScreenBorder);
  EXPECT_FALSE(border.onScreen);
  EXPECT_FLOAT_EQ(border.position.x, 50);
}

// A point on the camera's level, this many degrees round from the nose (right positive).
glm::vec3 Bearing(float degrees, float up = 0) {
  float a = glm::radians(degrees);
  return glm::vec3(std::sin(a), up, std::cos(a)) * 100.0f;
}

// The marker points the way to turn: its side is the point's side, it is lower the further
// behind the point lies, and straight behind it is under the view.
TEST_F(ScreenEdgePlacementTest, TheRingAngleFollowsTheBearing) {
  struct Row {
    float bearing, up;
    int side;  // +1 right half, -1 left half
    bool below;
  };
  const Row rows[] = {{60, 0, 1, true},     {90, 0, 1, true},      {100, 0, 1, true},
                      {135, 0, 1, true},    {179, 0, 1, true},     {-60, 0, -1, true},
                      {-90, 0, -1, true},   {-135, 0, -1, true},   {-179, 0, -1, true},
                      {60, 0.8f, 1, false}, {-60, 0.8f, -1, false}};
  float previousRight = 1;
  for (const Row& row : rows) {
    ScreenEdgePlacement::Result at = At(Bearing(row.bearing, row.up), Mode::Circle);
    float a = glm::radians(at.angleDegrees);
    EXPECT_FALSE(at.onScreen) << row.bearing;
    EXPECT_EQ(std::cos(a) > 0 ? 1 : -1, row.side) << row.bearing;
    EXPECT_EQ(std::sin(a) < 0, row.below) << row.bearing;
    EXPECT_EQ(at.position.x > 960 ? 1 : -1, row.side) << row.bearing;
    if (row.side > 0 && row.up == 0) {
      EXPECT_LT(at.angleDegrees, previousRight) << "lower the further behind: " << row.bearing;
      previousRight = at.angleDegrees;
    }
  }
  EXPECT_NEAR(At(Bearing(180), Mode::Circle).angleDegrees, -90, 0.5f);
}

// A full turn of the camera with the point fixed: while it is off screen the marker goes round
// the ring one way, never jumping, and well round while the point goes from 45 to 100 degrees
// off the nose.
TEST_F(ScreenEdgePlacementTest, TurningSweepsTheMarkerRoundSteadily) {
  engine::SceneObject& cam = scene["Camera"];
  const glm::vec3 point = Bearing(0, 0.1f);
  float previous = 0;
  bool have = false;
  float at45 = 0, at100 = 0;
  for (int yaw = 0; yaw < 360; ++yaw) {
    // Turning the camera left by `yaw` puts the point `yaw` degrees to its right.
    cam.SetRotation(glm::angleAxis(glm::radians(-static_cast<float>(yaw)), glm::vec3(0, 1, 0)));
    ScreenEdgePlacement::Result at = At(point, Mode::Circle);
    if (yaw == 45) at45 = at.angleDegrees;
    if (yaw == 100) at100 = at.angleDegrees;
    if (at.onScreen) {
      have = false;
      continue;
    }
    // Unwrapped, the angle only falls: right, then down, then round the left.
    float angle =
        at.angleDegrees > previous + 180 && have ? at.angleDegrees - 360 : at.angleDegrees;
    if (have) {
      EXPECT_LE(angle, previous + 0.01f) << yaw;
      EXPECT_LT(previous - angle, 5) << "no jump at " << yaw;
    }
    previous = angle;
    have = true;
  }
  EXPECT_GT(at45 - at100, 25) << "the marker moves with the turn";
}

}  // namespace
}  // namespace game
