/*
 * Checks how PoseHistory blends an object's recorded poses. A test moves the object, calls Record
 * as a tick would, and reads the x that would be drawn.
 */
#include <gtest/gtest.h>

#include "engine/render/pose_history.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct PoseHistoryTest : testing::Test {
  World world;
  Scene& scene = world.CreateScene("T");
  SceneObject& object = world.CreateObject("Boat");
  PoseHistory history;

  // Column 3 of the blended matrix holds the translation.
  float DrawnX(float blend) const { return history.Blend(object, blend)[3].x; }
};

TEST_F(PoseHistoryTest, PicturesBlendBetweenTheLastTwoTicks) {
  history.Record(object);
  object.SetPosition({10, 0, 0});
  history.Record(object);
  EXPECT_NEAR(DrawnX(0), 0, 1e-5f);
  EXPECT_NEAR(DrawnX(0.25f), 2.5f, 1e-5f);
  EXPECT_NEAR(DrawnX(1), 10, 1e-5f);
  EXPECT_NEAR(DrawnX(7), 10, 1e-5f);  // the factor is clamped
}

TEST_F(PoseHistoryTest, NoBlendAcrossATeleportOrARestart) {
  history.Record(object);
  object.SetPosition({500, 0, 0});
  object.SnapPose();  // the renderer must not draw it sliding there
  EXPECT_NEAR(DrawnX(0.5f), 500, 1e-5f);
  history.Record(object);
  // Both poses now lie after the jump, so recording does not bring the slide back.
  EXPECT_NEAR(DrawnX(0.5f), 500, 1e-5f);

  object.SetPosition({600, 0, 0});
  history.Reset();  // a pooled object placed anew
  EXPECT_NEAR(DrawnX(0.5f), 600, 1e-5f);
}

}  // namespace
}  // namespace engine
