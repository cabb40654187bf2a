/*
 * Checks how a camera rig becomes ready, switches its camera and listener, sets its far clip and
 * follows a target. Most tests take two rigs and a menu listener from one scene text, call
 * EnableRig or SetCameraActive, and read the engine's camera and listener components. The far clip
 * depends on the active fog settings and on an optional draw distance object, while the listener
 * in use is held in a static reference shared by the rigs. The last two tests use a ship and a rig
 * that trails it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/world/camera/audio_listener_controller.h"
#include "game/world/camera/camera_draw_distance_setting.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/camera/fix_positioned_follow_camera_rig.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// Two rigs, each with its camera and listener on a child, and the menu's listener.
constexpr const char* kRigs = R"(
- name: Main
  components: [AudioListener, AudioListenerController: {MenuAudioListener: .}]
- name: RigA
  components: [CameraRig: {camera: Camera}]
  children: [{name: Camera, tag: MainCamera, components: [Camera, AudioListener]}]
- name: RigB
  components: [CameraRig: {camera: Camera, autoEnableCameraWhenReady: true, delay: 0.5}]
  children: [{name: Camera, components: [Camera, AudioListener]}]
- {name: Distance, active: false, components: [CameraDrawDistanceSetting: {}]}
)";

// The component is dereferenced without a check, so the name must be that of an object carrying a
// CameraRig or a type derived from it.
CameraRig& Rig(TestScene& scene, const char* name) {
  return *scene[name].GetComponent<CameraRig>();
}
engine::AudioListener& Listener(TestScene& scene, const char* path) {
  return *scene[path].GetComponent<engine::AudioListener>();
}

TEST(CameraRigTest, StartsWithItsCameraOffAndCallsBackOnceReadyInALaterFrame) {
  TestScene scene(kRigs);
  CameraRig& a = Rig(scene, "RigA");
  CameraRig& b = Rig(scene, "RigB");
  EXPECT_FALSE(a.IsCameraActive());
  EXPECT_FALSE(Listener(scene, "RigA/Camera").enabled());
  // The rig's mount refers to the object that holds its camera, here the child and not the rig
  // itself.
  EXPECT_EQ(a.mount.TryGet(), &scene["RigA/Camera"]);

  int calls = 0;
  a.EnableRig([&] { ++calls; });
  // The callback must not run inside EnableRig, so a caller can finish its own setup first. The
  // later counts show that it runs once and is not repeated.
  EXPECT_EQ(calls, 0);
  scene.RunTicks(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(a.isReady);
  EXPECT_FALSE(a.IsCameraActive());  // the caller switches it on
  scene.RunTicks(3);
  EXPECT_EQ(calls, 1);

  bool cameraOnAtCallBack = false;
  // The flag is recorded inside the callback because the order matters: a rig that enables its own
  // camera has done so before it calls back.
  b.EnableRig([&] { cameraOnAtCallBack = b.IsCameraActive(); });
  scene.RunSeconds(0.4f);
  EXPECT_FALSE(b.isReady);
  // The total is now 0.6 seconds, past the rig's delay of 0.5.
  scene.RunSeconds(0.2f);
  EXPECT_TRUE(cameraOnAtCallBack);
}

TEST(CameraRigTest, SetsTheFarClipFromTheDrawDistanceOrTheFog) {
  TestScene scene(kRigs);
  CameraRig& a = Rig(scene, "RigA");
  engine::Camera& camera = *scene["RigA/Camera"].GetComponent<engine::Camera>();
  engine::Fog& fog = engine::RenderSettings::Active().fog;

  fog.mode = engine::FogMode::Linear;
  fog.end = 1000;
  a.SetCameraActive(true);
  // Linear fog uses its end distance: 1000 × 3.33 = 3330.
  EXPECT_FLOAT_EQ(camera.farClip, 3330);
  EXPECT_TRUE(camera.enabled());

  fog.mode = engine::FogMode::Exponential;
  fog.density = 0.001f;
  a.SetCameraActive(false);  // on the way off as well
  // Exponential fog of density 0.001 gives a reach of about 6265.9, and 3.33 times that is about
  // 20865.
  EXPECT_NEAR(camera.farClip, 6265.9016f * 3.33f, 0.5f);
  EXPECT_FALSE(camera.enabled());

  // The expectation has to be registered before the call that logs the error. The far clip then
  // falls back to the exponential formula, so the figure is the same as above.
  engine::ExpectErrorLog(
      "CalculateFogBasedFarClipPlane ExponentialSquared not supported using, exp");
  fog.mode = engine::FogMode::ExponentialSquared;
  a.SetCameraActive(true);
  EXPECT_NEAR(camera.farClip, 6265.9016f * 3.33f, 0.5f);

  fog.mode = engine::FogMode::Exponential;
  fog.density = 0;  // no fog at all: the unfogged reach, not an infinite one
  a.SetCameraActive(true);
  // The reach is inversely related to density, so zero needs its own case: 50000 × 3.33 = 166500.
  EXPECT_FLOAT_EQ(camera.farClip, 50000 * 3.33f);

  scene["Distance"].SetActive(true);
  a.SetCameraActive(true);
  // An active draw distance setting takes precedence over the fog, which would still give 166500.
  EXPECT_FLOAT_EQ(camera.farClip, 66600);
  scene["Distance"].SetActive(false);
  // Deactivating the object clears the static reference, so later switches go by the fog again.
  EXPECT_FALSE(CameraDrawDistanceSetting::Instance);
}

TEST(CameraRigTest, HandsTheWorldListenerOverAndBackToTheMenu) {
  TestScene scene(kRigs);
  engine::AudioListener& menu = Listener(scene, "Main");
  engine::AudioListener& listenerA = Listener(scene, "RigA/Camera");
  engine::AudioListener& listenerB = Listener(scene, "RigB/Camera");
  Rig(scene, "RigA").SetCameraActive(true);
  EXPECT_TRUE(listenerA.enabled());
  EXPECT_FALSE(menu.enabled());
  // Switching on the second rig must silence the first one's listener, although nobody has
  // switched the first rig off.
  Rig(scene, "RigB").SetCameraActive(true);
  EXPECT_FALSE(listenerA.enabled());
  EXPECT_TRUE(listenerB.enabled());

  Rig(scene, "RigA").SetCameraActive(false);  // not the current one: nothing changes
  EXPECT_TRUE(listenerB.enabled());
  EXPECT_EQ(AudioListenerController::currentAudioListener.TryGet(), &listenerB);
  Rig(scene, "RigB").SetCameraActive(false);
  EXPECT_FALSE(listenerB.enabled());
  EXPECT_TRUE(menu.enabled());
}

TEST(CameraRigTest, ARigWithoutACameraSwitchesItselfOff) {
  TestScene scene(R"({name: Rig, components: [CameraRig: {}]})");
  CameraRig& rig = Rig(scene, "Rig");
  rig.SetCameraActive(true);
  EXPECT_TRUE(scene["Rig"].activeSelf());
  // Set by hand, as the rig was never enabled, so that the check below can see it being reset.
  rig.isReady = true;
  rig.SetCameraActive(false);
  EXPECT_FALSE(scene["Rig"].activeSelf());
  EXPECT_FALSE(rig.isReady);
}

constexpr const char* kShipAndRig = R"(
- {name: Ship, position: [100, 0, 0], rotation: [0, 90, 0]}
- name: Rig
  components: [FixPositionedFollowCameraRig: {camera: Camera, relativePosition: [0, 10, -30],
                                              lookAtObject: /Ship}]
  children: [{name: Camera, components: [Camera]}]
)";

TEST(FixPositionedFollowCameraRigTest, FollowsItsTargetOnlyWhileItsCameraIsOn) {
  TestScene scene(kShipAndRig);
  SceneObject& rig = scene["Rig"];
  scene.RunTicks(2);
  // Two ticks with the camera off leave the rig exactly at the origin.
  EXPECT_EQ(rig.position(), glm::vec3(0));
  rig.GetComponent<CameraRig>()->SetCameraActive(true);
  scene.RunTicks(1);
  // 30 behind a ship that faces +x, and 10 above it.
  EXPECT_NEAR(glm::distance(rig.position(), glm::vec3(70, 10, 0)), 0, 1e-3);
  // The rig aims at the ship's position, not along its heading: from 10 above and 30 behind, that
  // is slightly downwards.
  const glm::vec3 toShip = glm::normalize(glm::vec3(100, 0, 0) - rig.position());
  EXPECT_NEAR(glm::dot(rig.forward(), toShip), 1, 1e-5);
}

// A shot switched on in the middle of a tick is drawn at the end of it, before the next physics
// step: by then the rig must already stand at its place, not where it stood before.
TEST(FixPositionedFollowCameraRigTest, TakesItsPlaceAsSoonAsItsCameraIsSwitchedOn) {
  TestScene scene(kShipAndRig);
  SceneObject& rig = scene["Rig"];
  scene.RunTicks(1);
  // The ship moves after the tick, so a place worked out earlier would be wrong: 30 behind x = 500
  // is 470. No tick runs between the switch and the checks.
  scene["Ship"].SetPosition(glm::vec3(500, 0, 0));
  rig.GetComponent<CameraRig>()->SetCameraActive(true);
  EXPECT_NEAR(glm::distance(rig.position(), glm::vec3(470, 10, 0)), 0, 1e-3);
  const glm::vec3 toShip = glm::normalize(glm::vec3(500, 0, 0) - rig.position());
  EXPECT_NEAR(glm::dot(rig.forward(), toShip), 1, 1e-5);

  // Switched off, it stays where it is however its target moves.
  rig.GetComponent<CameraRig>()->SetCameraActive(false);
  // Had the rig gone on following, it would now stand at x = 870.
  scene["Ship"].SetPosition(glm::vec3(900, 0, 0));
  scene.RunTicks(2);
  EXPECT_NEAR(glm::distance(rig.position(), glm::vec3(470, 10, 0)), 0, 1e-3);
}

}  // namespace
}  // namespace game
