#include "game/ui/indicators/screen_edge_placement.h"

#include <gtest/gtest.h>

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

  ScreenEdgePlacement::Result circle = At({5000, 0, 100}, Mode::Circle);
  EXPECT_NEAR(circle.position.x, 960 + 490, 0.5f);
  EXPECT_NEAR(circle.position.y, 540, 0.5f);
  EXPECT_NEAR(circle.angleDegrees - 90, -90, 0.1f);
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
  EXPECT_GT(right.position.y, 540) << "and one above the camera, above the middle";

  ScreenEdgePlacement::Result border = At({-80, 0, -100}, Mode::ScreenBorder);
  EXPECT_FALSE(border.onScreen);
  EXPECT_FLOAT_EQ(border.position.x, 50);
}

}  // namespace
}  // namespace game
