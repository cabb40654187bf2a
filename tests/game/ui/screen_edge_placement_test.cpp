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

TEST_F(ScreenEdgePlacementTest, AnEnemyStraightBehindMapsToTheLowerLeftCorner) {
  ScreenEdgePlacement::Result behind = At({0, 0, -100}, Mode::ScreenBorder);
  EXPECT_TRUE(behind.onScreen);
  EXPECT_NEAR(behind.position.x, 0, 0.5f);
  EXPECT_NEAR(behind.position.y, 0, 0.5f);
}

}  // namespace
}  // namespace game
