/*
 * Flies a helicopter and its camera rig through following, preset switches, handed-over speed, a
 * crash and camera shake. The Flight fixture wires player, vehicle and rig together by hand, and
 * the tests then alter vehicle state or raise events and let ticks run. The rig moves through its
 * RigidBody, so its speed is read there, while the shake components on the rig act on a
 * CameraShake on the child camera. The plain CameraShake test needs only a camera and drives it
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/testing/test_scene.h"
#include "game/core/config/game_events.h"
#include "game/core/systems/game_systems.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"
#include "game/world/camera/camera_shake.h"
#include "game/world/camera/crash_camera_shake.h"
#include "game/world/camera/follow_camera_script.h"
#include "game/world/camera/low_altitude_camera_shake.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// The player's helicopter at height 100 heading north (only its state is used, so it is held
// off), and its follow rig with two presets.
constexpr const char* kFlight = R"(
- {name: Players, components: [PlayerManager]}
- {name: Player, components: [PlayerScript]}
- name: Heli
  position: [0, 100, 0]
  components: [QLVehicleController, PlayerVehicle: {enabled: false}]
- name: Rig
  position: [0, 100, -200]
  components:
    - RigidBody: {useGravity: false}
    - FollowCameraScript:
        camera: Camera
        positions:
          - {offsetPosition: [0, 14, -45], lookAtPos: [0, 4, 40], distanceInterpolation: 0.25,
             rotationInterpolation: 0.1, tiltFactor: 8, clampMinHeight: 8}
          - {offsetPosition: [0, 30, -90], lookAtPos: [0, 0, 60], distanceInterpolation: 0.25}
    - LowAltitudeCameraShake: {altitudeThreshold: 60, maxMagnitude: 0.3, cameraShakeComponent: Camera}
    - CrashCameraShake: {cameraShakeComponent: Camera}
  children: [{name: Camera, components: [Camera, CameraShake]}]
)";

// Brings the scene to the point where the rig is following. The pointers refer to components owned
// by `scene`, so they are valid only as long as the fixture lives.
struct Flight {
  Flight() : scene(kFlight) {
    scene.Build();
    vehicle = scene["Heli"].GetComponent<PlayerVehicle>();
    // Both states are set by hand because the PlayerVehicle component is disabled. The preset test
    // relies on UnderPlayerControl, since a switch is refused while landing.
    vehicle->vehicleState = VehicleState::InGame;
    vehicle->inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
    PlayerScript& player = *scene["Player"].GetComponent<PlayerScript>();
    player.currentVehicle = &scene["Heli"];
    PlayerManager::instance->currentPlayer = &player;
    rig = scene["Rig"].GetComponent<FollowCameraScript>();
    // The rig is enabled after the player and vehicle are linked, so the two ticks that follow can
    // find the helicopter and make the rig ready.
    rig->EnableRig({});
    scene.RunTicks(2);
  }
  glm::vec3 Velocity() { return scene["Rig"].GetComponent<engine::RigidBody>()->velocity(); }

  TestScene scene;
  PlayerVehicle* vehicle = nullptr;
  FollowCameraScript* rig = nullptr;
};

TEST(FollowCameraTest, GetsReadyBehindTheHelicopterAndFollowsIt) {
  Flight flight;
  ASSERT_TRUE(flight.rig->isReady);
  EXPECT_EQ(flight.rig->objectToFollow.TryGet(), &flight.scene["Heli"]);
  flight.scene["Heli"].SetPosition({0, 100, 500});
  // Following is interpolated, so the rig needs time to settle. Its goal is the helicopter's
  // position plus the first preset's offset: z = 500 - 45 = 455 and y = 100 + 14 = 114.
  flight.scene.RunSeconds(4);
  const glm::vec3 at = flight.scene["Rig"].position();
  EXPECT_NEAR(at.z, 455, 1);  // 45 behind
  EXPECT_NEAR(at.y, 114, 1);
  EXPECT_GT(flight.scene["Rig"].forward().z, 0.9f);
}

TEST(FollowCameraTest, SwitchesPresetsOnlyUnderControlAndReturnsToTheFirstOnHardInput) {
  Flight flight;
  FollowCameraScript& rig = *flight.rig;
  // There are two presets, so stepping back from index 0 wraps to 1, and a second step back
  // returns to 0.
  GameEvents::InGameUI::RaiseOnChangeCameraPos(-1);
  EXPECT_EQ(rig.currentPosIndex, 1);
  EXPECT_EQ(rig.currentCamearPosTweenValue, 0);  // tweened, no jump
  GameEvents::InGameUI::RaiseOnChangeCameraPos(-1);
  EXPECT_EQ(rig.currentPosIndex, 0);  // wraps

  GameEvents::InGameUI::RaiseOnChangeCameraPos(1);
  auto& controller = *flight.scene["Heli"].GetComponent<QLVehicleController>();
  // Mild pitch input leaves the chosen preset alone; only the input velocity of 0.96 further down
  // sends the rig back to the first one.
  controller.pitchInputAmount = 0.2f;
  flight.scene.RunTicks(2);
  EXPECT_EQ(rig.currentPosIndex, 1);
  controller.inputVelocity = 0.96f;
  flight.scene.RunTicks(1);
  EXPECT_EQ(rig.currentPosIndex, 0);

  // Outside player control the same event is ignored, so the index stays 0 instead of wrapping to
  // 1.
  flight.vehicle->inGameStateSubState = VechicleStateInGameSubstates::Landing;
  GameEvents::InGameUI::RaiseOnChangeCameraPos(-1);
  EXPECT_EQ(rig.currentPosIndex, 0);
}

TEST(FollowCameraTest, BlendsAHandedOverSpeedOutAndBacksAwayFromTheWreckWhileTheWayIsClear) {
  Flight flight;
  FollowCameraScript& rig = *flight.rig;
  // The second argument is the blend time in seconds. One tick in, most of the 300 still shows in
  // the body's velocity; 1.5 s later the 0.5 s blend has long run out and the state is Following
  // again.
  rig.AddExternalMovement({0, 0, 300}, 0.5f);
  flight.scene.RunTicks(1);
  EXPECT_EQ(rig.state, FollowCameraState::BlendingExternalInput);
  EXPECT_GT(flight.Velocity().z, 200);
  flight.scene.RunSeconds(1.5f);
  EXPECT_EQ(rig.state, FollowCameraState::Following);
  EXPECT_EQ(rig.externalBlend(), 0);

  // A blend time of 0 never enters the blending state, which also keeps a zero duration from
  // becoming a divisor that matters.
  rig.AddExternalMovement({0, 0, 300}, 0);
  flight.scene.RunTicks(1);
  EXPECT_EQ(rig.state, FollowCameraState::Following);

  flight.vehicle->vehicleState = VehicleState::Exploading;
  // The helicopter doubles as the explosion object, so the direction to the wreck can be worked
  // out from its position below.
  flight.vehicle->explosionWhenDestroyedInstance = &flight.scene["Heli"];
  flight.scene.RunTicks(1);
  // The rig retreats at a fixed speed of 220. The negative dot product shows it moving backwards
  // while its forward axis still points at the wreck.
  EXPECT_NEAR(glm::length(flight.Velocity()), 220, 1e-2);
  EXPECT_LT(glm::dot(flight.Velocity(), flight.scene["Rig"].forward()), 0);
  const glm::vec3 toWreck =
      glm::normalize(flight.scene["Heli"].position() - flight.scene["Rig"].position());
  EXPECT_NEAR(glm::dot(flight.scene["Rig"].forward(), toWreck), 1, 1e-3);
}

TEST(FollowCameraTest, ALockedPositionReachesItsPlaceInOneStep) {
  Flight flight;
  flight.rig->lockCameraPosition = true;
  flight.scene["Heli"].SetPosition({0, 100, 300});
  // Two ticks are far too few for the interpolated follow to cover this distance, so arriving at z
  // = 300 - 45 = 255 shows that the lock bypasses interpolation.
  flight.scene.RunTicks(2);
  EXPECT_NEAR(flight.scene["Rig"].position().z, 255, 0.5f);
  EXPECT_NEAR(flight.scene["Rig"].position().y, 114, 0.5f);
}

TEST(CameraShakeTest, AOneOffShakeDecaysOverItsDurationAndIsReplacedNotRepeated) {
  TestScene scene(R"({name: Camera, components: [CameraShake: {enablePositonShake: true,
      maxPositionOffset: 2, lerpValue: 0.5, frequence: 10}]})");
  scene.Build();
  auto& shake = *scene["Camera"].GetComponent<CameraShake>();
  shake.ShakeOnce(1, 0.5f);
  scene.RunSeconds(0.25f);
  // The decay is linear: a quarter second into a half-second shake leaves 1 × (1 - 0.25 / 0.5) =
  // 0.5.
  EXPECT_NEAR(shake.currentMagnitude(), 0.5f, 0.05f);
  EXPECT_TRUE(shake.shakeInProgress);
  shake.ShakeOnce(2, 1);
  // The new shake starts at its own magnitude; adding it to what was left of the first would give
  // about 2.5.
  EXPECT_FLOAT_EQ(shake.currentMagnitude(), 2);
  scene.RunSeconds(1.1f);
  EXPECT_FALSE(shake.shakeInProgress);

  shake.ShakeContinuous(1);
  scene.RunSeconds(2);
  EXPECT_FLOAT_EQ(shake.currentMagnitude(), 1);  // holds
  shake.StopShake();
  scene.RunSeconds(0.5f);
  EXPECT_NEAR(shake.currentMagnitude(), 0.5f, 0.05f);  // falls by `duration` (1) a second
}

TEST(CameraShakeTest, LowFlightShakesHarderNearTheSeaAndACrashShakesOnce) {
  Flight flight;
  auto& low = *flight.scene["Rig"].GetComponent<LowAltitudeCameraShake>();
  auto& shake = *flight.scene["Rig/Camera"].GetComponent<CameraShake>();
  flight.rig->SetCameraActive(true);
  // With the follow script off and the body kinematic, neither following nor physics moves the rig
  // between SetPosition and the check.
  flight.rig->SetEnabled(false);  // held by hand
  flight.scene["Rig"].GetComponent<engine::RigidBody>()->isKinematic = true;
  // At the ground threshold (10) with a maximum of 0.3 the multiplier is (0.3 * 3)^2.
  flight.scene["Rig"].SetPosition({0, 10, 0});
  flight.scene.RunTicks(1);
  EXPECT_NEAR(low.currentShakeMultiplier, 0.81f, 1e-4);
  EXPECT_TRUE(shake.shakeInProgress);
  EXPECT_TRUE(shake.isContinuous);

  flight.scene["Rig"].SetPosition({0, 200, 0});
  flight.scene.RunTicks(1);
  EXPECT_FALSE(shake.isContinuous);

  GameSystems::isReady = true;  // the crash shake binds the vehicle only then
  // A value other than 1 is planted before the first tick and again after each one, so a 1 seen in
  // the loop must have been written during that tick. Thirty ticks in the exploding state must
  // give one such write, not one per tick.
  shake.dynamicShakeMultiplier = 0.5f;
  int shakes = 0;
  flight.vehicle->vehicleState = VehicleState::Exploading;
  for (int tick = 0; tick < 30; ++tick) {
    flight.scene.RunTicks(1);
    if (shake.dynamicShakeMultiplier == 1) ++shakes;  // each crash shake starts at 1
    shake.dynamicShakeMultiplier = 0.5f;
  }
  EXPECT_EQ(shakes, 1);
}

}  // namespace
}  // namespace game
