/*
 * Checks the small components that work beside a camera: a second camera for the far distance, rig
 * movers, billboards, spray on the lens, a view that widens with speed input, and event shots.
 * Each test builds a scene from text, enables a rig or wires up a player, lets simulated time pass
 * and compares positions, camera values or states with figures worked out by hand. The event shot
 * tests share a struct that sets up a player with a helicopter before the shot begins.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/testing/test_scene.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/camera/camera_splatter_effect.h"
#include "game/world/camera/event_camera_trigger.h"

namespace game {
namespace {

using engine::TestScene;

TEST(CameraHelpersTest, AFarCameraDrawsFromItsParentsFarPlaneToFiveTimesThat) {
  TestScene scene(R"({name: Near, components: [Camera: {farClip: 20000, depth: 2, fieldOfView: 50}],
                      children: [{name: Far, components: [Camera, ChildSlaveCamera]}]})");
  scene.Build();
  // The child takes its values during a tick. Its near plane is the parent's far plane of 20000,
  // its far plane is 5 × 20000 = 100000, and its depth is one below the parent's 2, so it is drawn
  // first.
  scene.RunTicks(1);
  const auto& far = *scene["Near/Far"].GetComponent<engine::Camera>();
  EXPECT_FLOAT_EQ(far.nearClip, 20000);
  EXPECT_FLOAT_EQ(far.farClip, 100000);
  EXPECT_FLOAT_EQ(far.fieldOfView, 50);
  EXPECT_FLOAT_EQ(far.depth, 1);
}

TEST(CameraHelpersTest, RigMoversMoveOnlyOnceTheRigIsReady) {
  TestScene scene(R"(
- name: Slider
  components: [CameraRig: {delay: 1}, SimpleCameraRigMove: {speed: 10, direction: [0, 0, 3]}]
- name: Stuck
  components: [CameraRig, SimpleCameraRigMove: {speed: 10}]
- {name: Centre, position: [0, 0, 0]}
- name: Orbit
  position: [100, 0, 0]
  components: [CameraRig, SimpleCameraRigCircularMove: {speed: 30, direction: [0, 1, 0],
                                                         lookAtCenter: /Centre}]
)");
  scene.Build();
  // An empty callback is accepted, as these rigs are watched through their positions.
  for (const char* rig : {"Slider", "Stuck", "Orbit"})
    scene[rig].GetComponent<CameraRig>()->EnableRig({});
  scene.RunSeconds(0.5f);
  EXPECT_NEAR(scene["Slider"].position().z, 0, 0.2f);  // one move when enabled, then waits
  scene.RunSeconds(1.5f);
  // Two seconds have passed and the first went on the rig's delay, which leaves one second at
  // speed 10. The direction [0, 0, 3] counts as a direction alone: if its length mattered, the rig
  // would be at 30.
  EXPECT_NEAR(scene["Slider"].position().z, 10, 0.5f);
  // This rig was given no direction. The exact comparison would also fail on a NaN, which
  // normalising a zero vector can produce.
  EXPECT_EQ(scene["Stuck"].position(), glm::vec3(0));
  const glm::vec3 orbit = scene["Orbit"].position();
  EXPECT_NEAR(glm::length(orbit), 100, 1e-2);
  // A turn about +y carries +x towards -z, hence the minus sign. The absolute value below accepts
  // a turn either way.
  const float degrees = glm::degrees(std::atan2(-orbit.z, orbit.x));
  EXPECT_NEAR(std::abs(degrees), 60, 1);  // two seconds at 30 degrees a second
  EXPECT_NEAR(glm::dot(scene["Orbit"].forward(), -glm::normalize(orbit)), 1, 1e-3);
}

TEST(CameraHelpersTest, ABillboardFacesTheCameraUnlessToldNever) {
  TestScene scene(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -50], components: [Camera]}
- {name: Sign, position: [0, 0, 0], components: [Billboard]}
- {name: Plaque, rotation: [0, 45, 0], components: [Billboard: {billboardingMode: Never}]}
)");
  scene.Build();
  scene.RunTicks(1);
  // The camera stands at z = -50, so facing it means a forward of -z.
  EXPECT_NEAR(scene["Sign"].forward().z, -1, 1e-4);
  EXPECT_NEAR(scene["Plaque"].eulerAngles().y, 45, 1e-3);
}

TEST(CameraHelpersTest, SprayComesAtItsIntervalWhileTheRigShowsAndIsClearedWhenItGoes) {
  TestScene scene(R"(
- {name: GUISystem, components: [GUISystem: {}]}
- name: Rig
  components: [CameraRig: {camera: Camera},
               CameraSplatterEffect: {GUISplatterEffectPrefab: {template: Spray}, splatterinterval: 0.5}]
  children: [{name: Camera, components: [Camera]}]
)");
  // The effect refers to its prefab by this name, so the template is added before the scene is
  // built.
  scene.AddTemplate("Spray", "{name: Spray}");
  scene.Build();
  auto& rig = *scene["Rig"].GetComponent<CameraRig>();
  auto& spray = *scene["Rig"].GetComponent<CameraSplatterEffect>();
  // The camera goes on inside the callback, once the rig is ready, because spray is made while the
  // rig's camera shows.
  rig.EnableRig([&] { rig.SetCameraActive(true); });
  // At an interval of 0.5 seconds, pieces are due at about 0.5, 1.0 and 1.5, which makes three
  // within 1.6 seconds.
  scene.RunSeconds(1.6f);
  EXPECT_EQ(spray.emittedSplatter.size(), 3u);
  engine::Time::SetTimeScale(0);  // paused: the waits stand still and nothing is made
  // Sixty ticks are a second of real time, enough for two more pieces if the waits ignored the
  // time scale.
  scene.RunTicks(60);
  EXPECT_EQ(spray.emittedSplatter.size(), 3u);
  engine::Time::SetTimeScale(1);
  // Clearing the flag is enough to end the effect: by the next tick the pieces are gone and the
  // emitter has stopped.
  rig.isReady = false;
  scene.RunTicks(1);
  EXPECT_TRUE(spray.emittedSplatter.empty());
  EXPECT_FALSE(spray.isEmittingSplatter());
}

TEST(CameraHelpersTest, TheViewWidensWithForwardInputOnceThereIsAHelicopter) {
  TestScene scene(R"(
- {name: Players, components: [PlayerManager]}
- {name: Player, components: [PlayerScript]}
- {name: Heli, components: [PlayerForwardFollowScript: {enabled: false}]}
- name: Camera
  components: [Camera: {fieldOfView: 60}, DynamicFieldOfView: {upperDynamicRange: 20,
                                                                lerpInterpolation: 0.2}]
)");
  scene.Build();
  scene.RunSeconds(0.5f);  // no helicopter yet: the view waits
  auto& camera = *scene["Camera"].GetComponent<engine::Camera>();
  EXPECT_FLOAT_EQ(camera.fieldOfView, 60);
  auto& player = *scene["Player"].GetComponent<PlayerScript>();
  player.currentVehicle = &scene["Heli"];
  PlayerManager::instance->currentPlayer = &player;
  scene["Heli"].GetComponent<PlayerForwardFollowScript>()->inputVelocity = 1;
  // Full input adds the whole range, 60 + 20 = 80. The view closes in on that by interpolation, so
  // it is given two seconds to come within 0.01.
  scene.RunSeconds(2);
  EXPECT_NEAR(camera.fieldOfView, 80, 0.01f);
}

// An intro shot of a buoy for a helicopter in play, with the player's camera and the shot's rig.
constexpr const char* kIntro = R"(
- {name: Players, components: [PlayerManager]}
- {name: Player, components: [PlayerScript]}
- {name: Heli, components: [PlayerVehicle: {enabled: false}]}
- {name: PlayerCamera}
- {name: Buoy, position: [0, 0, 300]}
- {name: IntroRig, active: false, components: [FixPositionedFollowCameraRig]}
- {name: Intro, active: false,
   components: [EventCameraTrigger: {lookAtEventObject: /Buoy, introCam: /IntroRig}]}
)";

// The trigger starts its shot when its object is activated, so the vehicle's state, the player's
// links and the manager's current player are all set before that. Activation must stay the last
// step of the constructor.
struct Intro {
  explicit Intro(VehicleState start) : scene(kIntro) {
    scene.Build();
    vehicle = scene["Heli"].GetComponent<PlayerVehicle>();
    vehicle->vehicleState = start;
    auto& player = *scene["Player"].GetComponent<PlayerScript>();
    player.currentVehicle = &scene["Heli"];
    player.playerCamera = &scene["PlayerCamera"];
    PlayerManager::instance->currentPlayer = &player;
    scene["Intro"].SetActive(true);
  }
  TestScene scene;
  PlayerVehicle* vehicle = nullptr;
};

TEST(EventCameraTriggerTest, HoldsTheHelicopterDuringTheShotAndHandsBackTheView) {
  Intro intro(VehicleState::InGame);
  intro.scene.RunSeconds(3.1f);
  EXPECT_TRUE(intro.scene["IntroRig"].activeSelf());
  EXPECT_EQ(intro.vehicle->vehicleState, VehicleState::Paused);
  // At 5.1 seconds the helicopter is released, and by 5.6 the shot's rig is off, so the player has
  // control back before the shot is fully put away.
  intro.scene.RunSeconds(2);
  EXPECT_EQ(intro.vehicle->vehicleState, VehicleState::InGame);
  intro.scene.RunSeconds(0.5f);
  EXPECT_FALSE(intro.scene["IntroRig"].activeSelf());
}

TEST(EventCameraTriggerTest, NeverOverridesACrashAndRestoresEverythingWhenCutShort) {
  Intro crashed(VehicleState::Exploading);
  // This runs past the end of the whole shot, covering both the point where the helicopter would
  // be paused and the one where it would be released. Neither may replace the crash state.
  crashed.scene.RunSeconds(5.7f);
  EXPECT_EQ(crashed.vehicle->vehicleState, VehicleState::Exploading);

  Intro cut(VehicleState::InGame);
  cut.scene.RunSeconds(3.5f);
  ASSERT_EQ(cut.vehicle->vehicleState, VehicleState::Paused);
  // The player's camera is switched off by hand so that the last check can tell whether ending the
  // shot early turns it on again.
  cut.scene["PlayerCamera"].SetActive(false);
  // Disabling the trigger at 3.5 seconds, in the paused stretch, must undo everything at once, as
  // no further tick runs before the checks.
  cut.scene["Intro"].SetActive(false);
  EXPECT_EQ(cut.vehicle->vehicleState, VehicleState::InGame);
  EXPECT_FALSE(cut.scene["IntroRig"].activeSelf());
  EXPECT_TRUE(cut.scene["PlayerCamera"].activeSelf());
}

}  // namespace
}  // namespace game
