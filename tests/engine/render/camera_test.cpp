/*
 * Checks the camera's conversions between world, viewport and screen, its projection and cull
 * settings, and the choice of the main camera, without drawing anything. Each test starts from a
 * new world with one camera on an object it can move, tag or disable. The conversions are checked
 * against each other, there and back, and against points whose place in the view is plain. The
 * main camera is asked for through static calls, whose answer follows the tags and the enabled and
 * active states set just before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct CameraTest : testing::Test {
  // The order of the members matters: each initialiser uses one declared above it, and the
  // references point at things the world holds.
  World world;
  Scene& scene = world.CreateScene("T");
  SceneObject& rig = world.CreateObject("Camera");
  Camera& camera = rig.AddComponent<Camera>();
};

TEST_F(CameraTest, WorldToViewportAndBackReturnsThePoint) {
  rig.SetPosition({10, 40, -30});
  rig.SetEulerAngles({20, 35, 0});
  for (bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    // The farthest of these is about 231 units from the camera, so the way there and back through
    // float matrices is allowed an error of a hundredth of a unit.
    for (glm::vec3 point : {glm::vec3(12, 35, 10), glm::vec3(40, 0, 80), glm::vec3(-5, 60, 200)}) {
      const glm::vec3 viewport = camera.WorldToViewportPoint(point);
      const glm::vec3 back = camera.ViewportToWorldPoint(viewport);
      EXPECT_NEAR(glm::distance(back, point), 0, 1e-2f) << orthographic;
      const glm::vec3 screen = camera.WorldToScreenPoint(point);
      EXPECT_NEAR(glm::distance(camera.ScreenToWorldPoint(screen), point), 0, 1e-2f);
    }
  }
}

TEST_F(CameraTest, ViewportPointsAreFromTheBottomLeftWithDepthAlongTheView) {
  rig.SetPosition({0, 0, 0});
  const glm::vec3 ahead = camera.WorldToViewportPoint({0, 0, 50});
  EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
  EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
  // The third number is the distance along the view in world units, not a depth from 0 to 1.
  EXPECT_NEAR(ahead.z, 50, 1e-4f);
  const glm::vec3 upRight = camera.WorldToViewportPoint({5, 5, 50});
  EXPECT_GT(upRight.x, 0.5f);
  EXPECT_GT(upRight.y, 0.5f);
  // Behind the camera the depth is negative and x and y come out mirrored.
  const glm::vec3 behind = camera.WorldToViewportPoint({5, 5, -50});
  EXPECT_NEAR(behind.z, -50, 1e-4f);
  EXPECT_LT(behind.x, 0.5f);
  EXPECT_LT(behind.y, 0.5f);
}

TEST_F(CameraTest, APointInTheCameraPlaneGivesNoNaN) {
  rig.SetPosition({3, 4, 5});
  // Both points have depth 0: the camera's own position, where a plain perspective divide would be
  // 0 / 0, and a point 7 units beside it.
  for (glm::vec3 point : {glm::vec3(3, 4, 5), glm::vec3(10, 4, 5)}) {
    const glm::vec3 viewport = camera.WorldToViewportPoint(point);
    EXPECT_FALSE(std::isnan(viewport.x) || std::isnan(viewport.y) || std::isnan(viewport.z));
  }
  const glm::vec3 back = camera.ViewportToWorldPoint({0.3f, 0.7f, 0});
  EXPECT_FALSE(std::isnan(back.x) || std::isnan(back.y) || std::isnan(back.z));
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledActiveTaggedOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  SceneObject& other = world.CreateObject("Other");
  Camera& second = other.AddComponent<Camera>();
  other.SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &second);
  rig.SetTag("MainCamera");
  // The fixture's camera was enabled first; turning it off and on again puts it behind the second
  // one.
  camera.SetEnabled(false);
  camera.SetEnabled(true);
  EXPECT_EQ(Camera::main(), &second);  // still first in enable order
  other.SetActive(false);
  EXPECT_EQ(Camera::main(), &camera);
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // The second camera is itself still enabled, but its object is inactive, and that keeps it off
  // the list too.
  EXPECT_TRUE(Camera::all().empty());
}

TEST_F(CameraTest, MathsWorksOnADisabledCameraFromThisTicksPose) {
  camera.SetEnabled(false);
  // No tick runs between the move and the question, so the depth must come from the new position:
  // 150 - 100 = 50.
  rig.SetPosition({0, 0, 100});
  EXPECT_NEAR(camera.WorldToViewportPoint({0, 0, 150}).z, 50, 1e-4f);
}

TEST_F(CameraTest, ClipPlanesAndCullDistancesAreWritable) {
  camera.nearClip = 0.5f;
  // The far plane is two million times as far as the near one, and the depth term must still be
  // finite.
  camera.farClip = 1.0e6f;
  const glm::mat4 p = camera.projectionMatrix();
  EXPECT_FALSE(std::isnan(p[2][2]) || std::isinf(p[2][2]));
  // A layer without a distance of its own answers 0, as does a layer number that does not exist.
  EXPECT_EQ(camera.CullDistance(7), 0);
  camera.SetCullDistance(7, 300);
  camera.SetCullDistance(40, 300);  // no such layer: ignored
  EXPECT_EQ(camera.CullDistance(7), 300);
  EXPECT_EQ(camera.CullDistance(40), 0);
}

}  // namespace
}  // namespace engine
