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

  // On the circle straight to the right: nearly beside the camera and level with it, the way to
  // turn is right.
  ScreenEdgePlacement::Result circle = At({5000, 0, 100}, Mode::Circle);
  EXPECT_NEAR(circle.position.x, 960 + 490, 0.5f);
  EXPECT_NEAR(circle.position.y, 540, 0.5f);
  EXPECT_NEAR(circle.angleDegrees, 0, 0.1f);
}

TEST_F(ScreenEdgePlacementTest, AnEnemyInViewStaysWhereItIsSeen) {
  ScreenEdgePlacement::Result seen = At({0, 0, 100}, Mode::ScreenBorder);
  EXPECT_TRUE(seen.onScreen);
  EXPECT_NEAR(seen.position.x, 960, 0.5f);
  EXPECT_NEAR(seen.position.y, 540, 0.5f);
}

// Behind the camera the marker is never on screen, and it stands on the side to turn to, never
// at the bottom, where an arrow reads as "below": straight behind, on the right.
TEST_F(ScreenEdgePlacementTest, AnEnemyBehindIsOnTheRingOnItsOwnSide) {
  ScreenEdgePlacement::Result straight = At({0, 0, -100}, Mode::Circle);
  EXPECT_FALSE(straight.onScreen);
  EXPECT_NEAR(straight.angleDegrees, 0, 0.5f);

  ScreenEdgePlacement::Result left = At({-80, 0, -100}, Mode::Circle);
  EXPECT_FALSE(left.onScreen);
  EXPECT_NEAR(left.position.x, 960 - 490, 0.5f) << "a boat behind on the left: turn left";
  EXPECT_NEAR(left.position.y, 540, 0.5f);
  ScreenEdgePlacement::Result right = At({80, 20, -100}, Mode::Circle);
  EXPECT_GT(right.position.x, 960 + 0.9f * 490);
  EXPECT_GE(right.position.y, 540) << "behind and above the camera: right, a little up";

  ScreenEdgePlacement::Result border = At({-80, 0, -100}, Mode::ScreenBorder);
  EXPECT_FALSE(border.onScreen);
  EXPECT_FLOAT_EQ(border.position.x, 50);
}

// A point this many degrees round from the nose (right positive), `up` above the camera's level.
glm::vec3 Bearing(float degrees, float up = 0) {
  float a = glm::radians(degrees);
  return glm::vec3(std::sin(a), up, std::cos(a)) * 100.0f;
}

// The marker points the way to turn: its side is the point's side; a point above or below
// shows so just off the view, the further behind it lies the nearer the marker comes to the level
// of the middle, and well behind it is level, so that one low behind is not taken for one under
// the helicopter.
TEST_F(ScreenEdgePlacementTest, TheRingAngleFollowsTheBearing) {
  struct Row {
    float bearing, up;
    int side;       // +1 right half, -1 left half
    float atLeast;  // degrees above (+) or below (-) the middle, on the side's half
    float atMost;
  };
  const Row rows[] = {
      {60, 0, 1, -1, 1},        {135, 0, 1, -1, 1},
      {179, 0, 1, -1, 1},       {-90, 0, -1, -1, 1},
      {-179, 0, -1, -1, 1},     {40, -0.6f, 1, -50, -15},
      {110, -0.6f, 1, -25, -1}, {160, -0.6f, 1, -0.5f, 0.5f},
      {-40, 0.6f, -1, 15, 50},  {-160, 0.6f, -1, -0.5f, 0.5f},
  };
  for (const Row& row : rows) {
    ScreenEdgePlacement::Result at = At(Bearing(row.bearing, row.up), Mode::Circle);
    float a = glm::radians(at.angleDegrees);
    EXPECT_FALSE(at.onScreen) << row.bearing;
    EXPECT_EQ(std::cos(a) > 0 ? 1 : -1, row.side) << row.bearing;
    EXPECT_EQ(at.position.x > 960 ? 1 : -1, row.side) << row.bearing;
    float elevation = glm::degrees(std::asin(std::sin(a)));
    EXPECT_GE(elevation, row.atLeast) << row.bearing << " " << row.up;
    EXPECT_LE(elevation, row.atMost) << row.bearing << " " << row.up;
  }
  EXPECT_NEAR(std::sin(glm::radians(At(Bearing(180), Mode::Circle).angleDegrees)), 0, 0.01f)
      << "straight behind, level, on either side";
  EXPECT_NEAR(std::abs(At(Bearing(-170, -0.9f), Mode::Circle).angleDegrees), 180, 0.5f)
      << "low behind on the left: turn left";
}

// A full turn of the camera with a boat fixed a little below it: while the boat is off screen to
// the right the marker stays on the ring's right half, rising from where the boat left the view
// to near level with the middle as it comes behind; it changes side once, straight behind, and
// then does the same on the left.
TEST_F(ScreenEdgePlacementTest, TurningSweepsTheMarkerRoundSteadily) {
  engine::SceneObject& cam = scene["Camera"];
  const glm::vec3 point = Bearing(0, -0.3f);
  float previous = 0;
  bool have = false;
  int sideChanges = 0;
  float atSixty = 0;
  for (int yaw = 0; yaw < 360; ++yaw) {
    // Turning the camera left by `yaw` puts the point `yaw` degrees to its right.
    cam.SetRotation(glm::angleAxis(glm::radians(-static_cast<float>(yaw)), glm::vec3(0, 1, 0)));
    ScreenEdgePlacement::Result at = At(point, Mode::Circle);
    if (at.onScreen) {
      have = false;
      continue;
    }
    const float a = glm::radians(at.angleDegrees);
    const int side = std::cos(a) > 0 ? 1 : -1;
    if (yaw != 180) EXPECT_EQ(side, yaw < 180 ? 1 : -1) << yaw;
    EXPECT_LT(std::sin(a), 0.01f) << "the boat is below: never above the middle, " << yaw;
    const float elevation = glm::degrees(std::asin(std::sin(a)));
    if (have) {
      const bool changed = (std::cos(glm::radians(previous)) > 0 ? 1 : -1) != side;
      sideChanges += changed;
      const float before = glm::degrees(std::asin(std::sin(glm::radians(previous))));
      if (!changed) {
        EXPECT_LT(std::abs(elevation - before), 5) << "no jump at " << yaw;
      }
      if (yaw == 60) atSixty = elevation;
      if (yaw >= 150 && yaw <= 210) EXPECT_LT(std::abs(elevation), 10) << "behind: level, " << yaw;
    }
    previous = at.angleDegrees;
    have = true;
  }
  EXPECT_EQ(sideChanges, 1);
  EXPECT_LT(atSixty, -10) << "just out of view it shows the boat is low";
}

// On the ring, the arrow points the way to turn: straight across for a point beside the view,
// and for one well behind level on its own side, above or below as it may lie, never from the
// top or the bottom of the screen.
TEST_F(ScreenEdgePlacementTest, TheRingPointsTheWayToTurnAndLevelForWhatIsWellBehind) {
  struct Case {
    glm::vec3 point;
    float degrees;
    const char* what;
  };
  const Case cases[] = {
      {{-5000, 0, 100}, 180, "straight to the left"},
      {{5000, 0, 100}, 0, "straight to the right"},
      {{-60, -80, -100}, 180, "behind, low and on the left"},
      {{60, 80, -100}, 0, "behind, high and on the right"},
      {{-1, 0, -500}, 180, "all but straight behind, a little left"},
  };
  for (const Case& c : cases) {
    ScreenEdgePlacement::Result placed = At(c.point, Mode::Circle);
    EXPECT_FALSE(placed.onScreen) << c.what;
    const float off = std::remainder(placed.angleDegrees - c.degrees, 360.0f);
    EXPECT_NEAR(off, 0, 0.5f) << c.what;
  }
  // A point above, just off the top of the view, is pointed at from the top.
  EXPECT_NEAR(At({0, 5000, 100}, Mode::Circle).angleDegrees, 90, 0.5f);
  // A balloon all but overhead ahead: its arrow does not swing from one side to the other as it
  // crosses the middle.
  EXPECT_NEAR(At({-1, 5000, 100}, Mode::Circle).angleDegrees,
              At({1, 5000, 100}, Mode::Circle).angleDegrees, 1);
}

// An arrow for something nearly straight behind keeps the side it stands on as the view sways,
// until the point is clearly over on the other side; in front of the view it follows the point.
TEST_F(ScreenEdgePlacementTest, AnArrowBehindKeepsItsSideUntilThePointIsClearlyOverTheOther) {
  const engine::Camera& camera = *scene["Camera"].GetComponent<engine::Camera>();
  // Level, `degrees` round from straight behind: positive to the right, negative to the left.
  auto behind = [](float degrees) {
    const float a = glm::radians(degrees);
    return glm::vec3(500 * std::sin(a), 0, -500 * std::cos(a));
  };
  struct Case {
    int stoodOn;  // -1 left, 1 right, 0 not yet
    glm::vec3 point;
    int side;
    const char* what;
  };
  const Case cases[] = {
      {0, behind(-5), -1, "first seen a little left: left"},
      {0, behind(0), 1, "first seen straight behind: right"},
      {-1, behind(5), -1, "on the left, swayed a little right: stays left"},
      {-1, behind(0), -1, "on the left, straight behind: stays left"},
      {-1, behind(19), -1, "on the left, nearly clearly right: stays left"},
      {-1, behind(25), 1, "on the left, clearly right: goes right"},
      {1, behind(-12), 1, "on the right, swayed left: stays right"},
      {1, behind(-25), -1, "on the right, clearly left: goes left"},
      {1, glm::vec3(0, 500, -1), 1, "on the right, all but straight overhead behind: stays"},
      {1, glm::vec3(-60, 0, 500), -1, "on the right, the point ahead on the left: left"},
  };
  for (const Case& c : cases) {
    int side = c.stoodOn;
    const float way = ScreenEdgePlacement::TurnAngle(camera, c.point, &side);
    EXPECT_EQ(side, c.side) << c.what;
    if (c.point.z < 0 && std::abs(c.point.y) < 1) {
      EXPECT_NEAR(std::cos(way), static_cast<float>(c.side), 1e-3f) << c.what;
    } else {
      EXPECT_EQ(std::cos(way) < 0, c.side < 0) << c.what;
    }
  }
  // Swaying to and fro across straight behind, the arrow stands on one side all along.
  int side = 0;
  for (float degrees : {-4.0f, 6.0f, -8.0f, 10.0f, -3.0f, 15.0f}) {
    ScreenEdgePlacement::TurnAngle(camera, behind(degrees), &side);
    EXPECT_EQ(side, -1) << degrees;
  }
}

}  // namespace
}  // namespace game
