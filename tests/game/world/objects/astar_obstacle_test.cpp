#include <gtest/gtest.h>

#include "engine/navigation/navigation.h"
#include "engine/testing/test_scene.h"

namespace game {
namespace {

using engine::Navigation;
using engine::TestScene;

// A wreck on a small baked sea: the graphs are refreshed round it when it moves, and left alone
// while it lies still.
TEST(AstarObstacleTest, RefreshesTheGraphsOnlyOnFramesThatItHasMoved) {
  TestScene scene(R"(
- name: Wreck
  layer: 4
  position: [-300, 0, 0]
  components: [BoxCollider: {size: [30, 20, 90]}, AstarObstacle]
)");
  scene.Build();
  engine::NavigationGraphSettings sea;
  sea.min = {-1000, 0, -500};
  sea.max = {1000, 0, 500};
  sea.obstacleLayers = 1u << 4;
  sea.clearance = 30;
  Navigation& navigation = Navigation::Get();
  navigation.Bake({sea});
  const glm::vec3 across[] = {{-500, 0, 0}, {-100, 0, 0}};
  EXPECT_FALSE(navigation.IsClear(across[0], across[1], 1)) << "baked round the wreck";

  scene.RunTicks(1);  // its first frame asks once for where it lies
  for (int i = 0; i < 60 && navigation.pendingTiles(); ++i) scene.RunTicks(1);
  ASSERT_EQ(navigation.pendingTiles(), 0u);
  scene.RunTicks(30);
  EXPECT_EQ(navigation.pendingTiles(), 0u) << "nothing to rebuild while it lies still";

  scene["Wreck"].SetPosition({600, 0, 0});
  scene.RunTicks(1);
  EXPECT_GT(navigation.pendingTiles(), 0u) << "the frame it moved";
  for (int i = 0; i < 120 && navigation.pendingTiles(); ++i) scene.RunTicks(1);
  EXPECT_TRUE(navigation.IsClear(across[0], across[1], 1)) << "the place it left is free";
  EXPECT_FALSE(navigation.IsClear({400, 0, 0}, {800, 0, 0}, 1)) << "and its new place blocked";
}

}  // namespace
}  // namespace game
