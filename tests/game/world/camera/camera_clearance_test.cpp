#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/camera.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/world/camera/camera_clearance.h"
#include "game/world/camera/camera_obstacle.h"
#include "game/world/camera/camera_rig.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A helicopter at height 50 facing +z with its camera 12 above and 60 behind it, as the player's
// rig holds it, and three things that can come between them: a wall on the default layer, one on
// a layer the camera does not mind, and a box that only the camera keeps out of (all off).
constexpr const char* kRange = R"(
- {name: Heli, position: [0, 50, 0]}
- name: Rig
  components:
    - Camera: {enabled: false}
    - FixPositionedFollowCameraRig: {camera: ., relativePosition: [0, 12, -60], lookAtObject: /Heli}
    - CameraClearance: {focus: /Heli, layerMask: 1, closestDistance: 16, lowestHeight: 2,
                        holdSeconds: 0.4, returnSeconds: 1.2}
- name: Wall
  active: false
  position: [0, 50, -30]
  components: [BoxCollider: {size: [200, 200, 2]}]
- name: Glass
  active: false
  layer: 4
  position: [0, 50, -30]
  components: [BoxCollider: {size: [200, 200, 2]}]
- name: Bridge
  active: false
  position: [0, 50, -30]
  rotation: [0, 90, 0]
  components: [CameraObstacle: {boxes: [{center: [0, 0, 0], size: [2, 200, 200]}]}]
)";

struct Range {
  Range() : scene(kRange) {
    scene.Build();
    scene["Rig"].GetComponent<CameraRig>()->SetCameraActive(true);
    scene.RunTicks(2);
  }
  glm::vec3 Camera() { return scene["Rig"].position(); }
  float Distance() { return glm::distance(Camera(), scene["Heli"].position()); }
  float PulledIn() { return scene["Rig"].GetComponent<CameraClearance>()->pulledIn(); }

  TestScene scene;
};

const glm::vec3 kRigPlace{0, 62, -60};
const float kFullDistance = std::sqrt(12.0f * 12.0f + 60.0f * 60.0f);

TEST(CameraClearanceTest, LeavesTheCameraExactlyWhereItsRigPutsItWhenNothingIsInTheWay) {
  Range range;
  range.scene["Glass"].SetActive(true);  // a layer that does not block the view
  EXPECT_TRUE(range.scene.Throughout(
      1, [&] { return range.Camera() == kRigPlace && range.PulledIn() == 0; }));
}

// The same wall, as a collider and as a box that only the camera sees: the camera comes in front
// of it in the very step it appears, on the line to the helicopter, still looking at it.
TEST(CameraClearanceTest, ComesInFrontOfAWallBetweenItAndTheHelicopterAtOnce) {
  for (const char* wall : {"Wall", "Bridge"}) {
    SCOPED_TRACE(wall);
    Range range;
    range.scene[wall].SetActive(true);
    range.scene.RunTicks(1);
    const glm::vec3 at = range.Camera();
    // The wall's near face is at z = -29: the sphere of 1.5 stops with its centre at z = -27.5.
    EXPECT_NEAR(at.z, -27.5f, 0.05f);
    const glm::vec3 onLine = glm::normalize(kRigPlace - range.scene["Heli"].position());
    EXPECT_NEAR(glm::dot(glm::normalize(at - range.scene["Heli"].position()), onLine), 1, 1e-5);
    EXPECT_NEAR(glm::dot(range.scene["Rig"].forward(), -onLine), 1, 1e-4);
    EXPECT_TRUE(range.scene.Throughout(1, [&] { return range.Camera().z > -29; }));
  }
}

// A wall close behind the helicopter: the camera comes in front of it while that leaves it at
// least its closest distance from the helicopter, and otherwise stays, as coming in to its
// closest would still leave the wall between.
TEST(CameraClearanceTest, ComesInOnlyAsFarAsItsClosestDistance) {
  struct Case {
    float wallZ;
    float distance;
  };
  // The wall's face is at wallZ + 1; the sphere's centre stops 1.5 before it, on a line that
  // runs 61.2 for every 60 back.
  const float perZ = kFullDistance / 60;
  for (const Case& c :
       {Case{-20, 17.5f * perZ}, Case{-16, kFullDistance}, Case{-8, kFullDistance}}) {
    SCOPED_TRACE(c.wallZ);
    Range range;
    range.scene["Wall"].SetPosition({0, 50, c.wallZ});
    range.scene["Wall"].SetActive(true);
    range.scene.RunTicks(1);
    EXPECT_NEAR(range.Distance(), c.distance, 0.02f);
  }
}

TEST(CameraClearanceTest, KeepsAboveTheSeaWhileTheHelicopterIsOverIt) {
  Range range;
  // Low over the sea and nose up: its rig would put the camera under the surface.
  range.scene["Heli"].SetPosition({0, 10, 0});
  range.scene["Heli"].SetEulerAngles({-30, 0, 0});
  range.scene.RunTicks(1);
  ASSERT_LT(range.scene["Heli"].TransformPoint({0, 12, -60}).y, 0);
  EXPECT_NEAR(range.Camera().y, 2, 1e-3);
  EXPECT_GT(range.Distance(), 16);
}

// Out again, the camera waits a moment and then glides back: it never jumps, never overshoots,
// and in the end stands where its rig puts it, to the bit.
TEST(CameraClearanceTest, EasesBackOutSmoothlyOnceTheLineIsClear) {
  Range range;
  range.scene["Wall"].SetActive(true);
  range.scene.RunTicks(10);
  const float drawnIn = range.Distance();
  range.scene["Wall"].SetActive(false);

  std::vector<float> distances;
  for (int tick = 0; tick < 180; ++tick) {
    range.scene.RunTicks(1);
    distances.push_back(range.Distance());
  }
  for (int tick = 0; tick < 20; ++tick) EXPECT_NEAR(distances[tick], drawnIn, 1e-3) << tick;
  float fastest = 0;
  float lastStep = 0;
  float sharpest = 0;
  for (std::size_t i = 1; i < distances.size(); ++i) {
    const float step = distances[i] - distances[i - 1];
    EXPECT_GE(step, -1e-4f) << "it went back in at tick " << i;
    EXPECT_LE(distances[i], kFullDistance + 1e-3f);
    fastest = std::max(fastest, step);
    sharpest = std::max(sharpest, std::abs(step - lastStep));
    lastStep = step;
  }
  // 30 units out over a second and a bit: no step of more than a metre and a half, and the speed
  // itself changes gently from step to step.
  EXPECT_LT(fastest, 1.5f);
  EXPECT_LT(sharpest, 0.25f);
  EXPECT_EQ(range.Camera(), kRigPlace);
  EXPECT_EQ(range.PulledIn(), 0);
}

// A wall that flickers in and out of the line (an edge the line grazes) holds the camera in,
// rather than pumping it in and out.
TEST(CameraClearanceTest, HoldsStillWhileTheLineFlickersAcrossAnEdge) {
  Range range;
  range.scene["Wall"].SetActive(true);
  range.scene.RunTicks(2);
  const float drawnIn = range.Distance();
  for (int tick = 0; tick < 60; ++tick) {
    range.scene["Wall"].SetActive(tick % 12 < 6);
    range.scene.RunTicks(1);
    EXPECT_NEAR(range.Distance(), drawnIn, 1e-3) << tick;
  }
}

// Placed before its rig, the clearance would be undone by the rig on every step: it says so.
TEST(CameraClearanceTest, SaysSoWhenItStandsBeforeItsRig) {
  engine::ExpectErrorLog("the camera clearance comes before the camera rig");
  TestScene scene(R"(
- {name: Heli, position: [0, 50, 0]}
- name: Rig
  components:
    - Camera: {enabled: false}
    - CameraClearance: {focus: /Heli}
    - FixPositionedFollowCameraRig: {camera: ., relativePosition: [0, 12, -60], lookAtObject: /Heli}
)");
  scene.Build();
}

}  // namespace
}  // namespace game
