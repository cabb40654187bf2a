// The forward-follow flight on a real vehicle under the control manager: control handed over
// by the vehicle, aim smoothing, thrust with the low-altitude rules, the floor, and the steps
// that still run while the vehicle is out of play.

#include "game/player/flight/player_forward_follow_script.h"

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "game/core/text/text_database.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/controls/ql_single_axis_input_device.h"
#include "game/player/flight/velocity_ai.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "input_rig.h"

namespace game {
namespace {

// Flies a helicopter, built from the scene text below, through counted frames and checks what the
// flight script leaves in its own fields, in the body and in the vehicle. The vehicle finds the
// script by the name Follow and switches it on, which is why the script starts disabled. Fly must
// come before any test that needs thrust, since the vehicle is parked after its first frame.
// Expected values are worked out from the numbers in the text, such as the thrust of 300000, the
// mass of 1000 and the minimum multiplier of 0.2, so a change to one of them moves the results.
constexpr std::string_view kFlight = R"(
- name: InputDeviceManager
  components: [EngineInputAssistant: {}, InputDeviceManager: {}]
  children:
    - {name: Aim, components: [QLDualAxisInputDevice: {deviceType: BuiltIn}]}
    - {name: Adhoc, components: [QLDualAxisInputDevice: {deviceType: BuiltIn}]}
    - {name: Velocity, components: [QLSingleAxisInputDevice: {deviceType: BuiltIn}]}
- name: ControlManager
  components: [ControlManager: {defaultIOSControlScheme: Sticks}]
  children:
    - name: Sticks
      components:
        - ControlScheme:
            enumID: KeyboardMouse
            supportedPlatforms: [Standalone]
            aimInputDevice: /InputDeviceManager/Aim
            adhocInputDevice: /InputDeviceManager/Adhoc
            velocityInputDevice: /InputDeviceManager/Velocity
- name: Player
  components: [PlayerScript: {currentVehicle: PlayerVehicle}]
  children:
    - name: PlayerVehicle
      components:
        - RigidBody: {mass: 1000, useGravity: false}
        - DirectionalConstraint:
            minBoundary: {planeNormal: [0, 1, 0], distance: 30}
            maxBoundary: {planeNormal: [0, 1, 0], distance: 450}
            sensorDistance: 200
            maxPitchAngle: 35
        - PlayerVehicle: {defaultVehicleControllerName: Follow, airFrame: AirFrame}
        - PlayerForwardFollowScript:
            enabled: false
            properties: {name: Follow}
            engineThrust: 300000
            forwardTargetController: {forwardTargetMode: LocalSpace, forwardTargetDistance: 100, scaleFactor: 4.4, forwardTargetInterpolation: 1}
            velocityController: {boosterSmoothLerp: 1, minimumBoosterMultiplier: 0.2}
      children:
        - {name: AirFrame}
- name: Cutscene
  active: false
  components:
    - PlayerVehicleRemote:
        {applyInputMute: true, muteAimInput: true, applyFreezing: true, freezePosition: true}
)";

// The schemes' display names wait for the text table, which these tests leave out; set before
// the scene is built.
struct WithoutTexts {
  // The state is a static of the class, so writing it needs no database object and reaches
  // whatever is built later.
  WithoutTexts() { TextDatabase::state = TextDatabase::State::Loading; }
};

struct ForwardFollow : ::testing::Test {
  // The body runs before the members are destroyed, so the settings are saved while the rig and
  // its scene still exist.
  ~ForwardFollow() override { engine::StoredSettings::Instance().Save(); }

  // Must stay above the rig: members are built in the order they are declared, and that order
  // alone puts the text state in place first.
  WithoutTexts texts;

  InputRig rig{kFlight};
  // This and the references after it are bound from the rig's scene, so they must follow the rig.
  // A path or component dropped from the scene text would break every test here while the fixture
  // is being built.
  engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
  PlayerVehicle& vehicle = *heli.GetComponent<PlayerVehicle>();
  PlayerForwardFollowScript& flight = *heli.GetComponent<PlayerForwardFollowScript>();
  engine::RigidBody& body = *heli.GetComponent<engine::RigidBody>();
  QLDualAxisInputDevice& aim =
      *rig.scene["InputDeviceManager/Aim"].GetComponent<QLDualAxisInputDevice>();

  // Brings the vehicle into play under the player's control, as a spawn point does.
  void Fly(glm::vec3 at) {
    // The first frame lets the objects start, and the vehicle parks itself inactive during it;
    // spawning earlier would be undone by that.
    rig.Frames();
    rig.scene["ControlManager"].GetComponent<ControlManager>()->UseDefaultSettings();
    vehicle.ResetVehicle();
    vehicle.SpawnPlayerVehicle(at, glm::quat(1, 0, 0, 0));
    // Written before the state changes, so that the vehicle already counts as under the player's
    // control when it enters InGame.
    vehicle.inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
    vehicle.ChangeState(VehicleState::InGame);
  }
};

TEST_F(ForwardFollow, TheVehicleHandsControlToItsDefaultControllerWithTheSchemesDevices) {
  rig.Frames();
  EXPECT_FALSE(heli.activeSelf()) << "parked until spawned";
  // The default controller is found by its name at the start, while the vehicle is still parked;
  // being enabled comes only later, with play.
  EXPECT_EQ(vehicle.currentVehicleController.TryGet(), &flight);
  Fly({0, 200, 0});
  EXPECT_TRUE(flight.enabled());
  EXPECT_EQ(flight.m_aimInputDevice.TryGet(), &aim);
  EXPECT_TRUE(flight.enableDirectMovement && flight.enableLookAt);
  vehicle.Pause();
  EXPECT_FALSE(flight.enabled());
  vehicle.UnPause();
  EXPECT_TRUE(flight.enabled()) << "a vehicle paused while flown is flown again";
}

TEST_F(ForwardFollow, SmoothsEachAimAmountFromItsOwnPreviousValue) {
  Fly({0, 200, 0});
  rig.Frames();
  aim.inputX = 0;
  aim.inputY = 1;
  // Called directly rather than through frames, so each call is exactly one smoothing step. A step
  // goes halfway to the input: 0 to 0.5, then to 0.75.
  flight.GetAimInput();
  EXPECT_FLOAT_EQ(flight.pitchInputAmount, 0.5f);
  EXPECT_NEAR(flight.yawInputAmount, 0, 1e-6f);
  flight.GetAimInput();
  EXPECT_FLOAT_EQ(flight.pitchInputAmount, 0.75f);
  EXPECT_NEAR(flight.yawInputAmount, 0, 1e-6f) << "a pure climb does not turn";
  // Pitch now heads for 0 and halves from 0.75 to 0.375, while yaw goes halfway from its own 0 to
  // -1. Smoothed from the pitch's 0.75 instead, yaw would come to -0.125.
  aim.inputY = 0;
  aim.inputX = -1;
  flight.GetAimInput();
  EXPECT_FLOAT_EQ(flight.pitchInputAmount, 0.375f);
  EXPECT_FLOAT_EQ(flight.yawInputAmount, -0.5f);
}

TEST_F(ForwardFollow, ThrustsForwardLosingThrustNearTheGroundAndNeverSinksBelowTheFloor) {
  Fly({0, 200, 0});
  rig.Frames(2);
  // Comes to 60000 / 1000 / 60 = 1 unit of speed per step, so two steps give about 2. The frame
  // inside Fly runs before the spawn and adds nothing.
  const float cruise = 300000 * 0.2f / 1000 / 60;  // minimum factor, one step
  EXPECT_GT(heli.position().z, 0);
  EXPECT_NEAR(body.velocity().z, 2 * cruise, 0.05f * cruise) << "two steps of cruising thrust";
  EXPECT_EQ(flight.lowAltitudePenalty, 0);

  flight.engineThrust = 100;
  // The height is tried on both sides of the limit: 10 brings a penalty, and 20, the limit itself,
  // brings none.
  heli.SetPosition({0, 10, 0});
  rig.Frames();
  EXPECT_FLOAT_EQ(flight.lowAltitudePenalty, 100);
  heli.SetPosition({5, 20, 7});
  rig.Frames();
  EXPECT_EQ(flight.lowAltitudePenalty, 0) << "exactly 20 is no longer near the ground";

  // Speed, thrust and lift are all zero and gravity is off, so nothing but the floor can raise the
  // vehicle from 1 to 2. The floor corrects the height alone, hence the check that x stays 5.
  heli.SetPosition({5, 1, 7});
  body.SetVelocity(glm::vec3(0));
  flight.engineThrust = 0;
  flight.lowAltitudeLiftForce = 0;
  rig.Frames();
  EXPECT_FLOAT_EQ(heli.position().y, 2);
  EXPECT_FLOAT_EQ(heli.position().x, 5);
}

TEST_F(ForwardFollow, OutOfPlayItPushesNothingButStillRecordsTheVelocity) {
  Fly({0, 200, 0});
  rig.Frames();
  // Going round ChangeState leaves the flight script running, so its steps meet a vehicle that is
  // not in play.
  vehicle.vehicleState = VehicleState::Spawning;  // written directly, as intro timers do
  // Replaces the speed gained in the first frame. One step of cruising thrust would add about 1,
  // far beyond the tolerance below.
  body.SetVelocity({0, 0, 12});
  vehicle.airFrame->SetLocalPosition({0, 3, 0});
  rig.Frames();
  EXPECT_NEAR(body.velocity().z, 12, 1e-4f);
  EXPECT_NEAR(flight.velocityPreviousFrame.z, 12, 1e-4f);
  EXPECT_EQ(vehicle.airFrame->localPosition(), glm::vec3(0));
}

TEST_F(ForwardFollow, ReportsASchemeWithoutItsDevicesAndFliesWithNone) {
  rig.Frames();
  auto& scheme = *rig.scene["ControlManager/Sticks"].GetComponent<ControlScheme>();
  // Both the device in use and the scheme's default are cleared, so that applying the default
  // settings again leaves no aim device to bind.
  scheme.aimInputDevice = nullptr;
  scheme.m_aimDeviceDefault = nullptr;
  rig.scene["ControlManager"].GetComponent<ControlManager>()->UseDefaultSettings();
  // Has to be announced before the call that logs it. Afterwards the aim is still read without a
  // device, and the pitch stays at 0.
  engine::ExpectErrorLog("FetchInputDevices Failed");
  flight.BindInputDevices();
  flight.GetAimInput();
  EXPECT_EQ(flight.pitchInputAmount, 0);
}

TEST_F(ForwardFollow, TheControlManagerFollowsTheVehiclesCurrentController) {
  Fly({0, 200, 0});
  auto& manager = *rig.scene["ControlManager"].GetComponent<ControlManager>();
  // The manager reaches the controller through the player and its current vehicle, so the player
  // is set first, then the vehicle reference, then the settings.
  manager.m_player = rig.scene["Player"].GetComponent<PlayerScript>();
  manager.UpdateCurrentVehicleReference();
  manager.FetchPlayerSettings();
  EXPECT_EQ(manager.GetControllerNameList(), std::vector<std::string>{"Follow"});
  EXPECT_EQ(manager.currentVehicleController.TryGet(), &flight);
  EXPECT_EQ(manager.currentVehicleControllerName, "Follow");
  EXPECT_FLOAT_EQ(flight.inputSensivity(), 0.5f) << "the default sensitivity";

  // An unknown name is logged and the controller already selected is kept, rather than being
  // replaced by none.
  engine::ExpectErrorLog("Can't find VehicleController with name: Uber");
  manager.SelectControllerByName("Uber");
  EXPECT_EQ(manager.currentVehicleController.TryGet(), &flight);
}

TEST_F(ForwardFollow, ALevelScriptFreezesAndMutesTheCurrentController) {
  Fly({0, 200, 0});
  rig.Frames();
  rig.scene["Cutscene"].SetActive(true);
  EXPECT_TRUE(flight.muteAimInput);
  EXPECT_FALSE(flight.muteEvasiveInput);
  EXPECT_FALSE(flight.muteVelocityInput);
  EXPECT_TRUE(body.freezePositionX && body.freezePositionY && body.freezePositionZ);
  EXPECT_FALSE(body.freezeRotationY);

  // Lifted by hand so that the second activation starts from an unmuted script; otherwise the last
  // check could not tell whether it muted again.
  flight.UnMuteInput();
  rig.scene["Cutscene"].SetActive(false);
  EXPECT_FALSE(flight.muteAimInput) << "nothing is undone on disable";
  vehicle.currentVehicleController = nullptr;
  rig.scene["Cutscene"].SetActive(true);
  EXPECT_FALSE(flight.muteAimInput) << "without a forward-follow controller nothing is muted";
}

TEST_F(ForwardFollow, VelocityAIBoostsTheThrustForAWhileAndLeavesTheSpeedInputAlone) {
  Fly({0, 200, 0});
  VelocityAI& speed = heli.AddComponent<VelocityAI>();
  // Reading the factor runs two frames, so each call also uses up a thirtieth of a second of any
  // boost under way.
  const auto factor = [&] {
    rig.Frames(2);
    return flight.velocityController.currentVelocity;
  };
  EXPECT_FLOAT_EQ(factor(), 0.2f);
  EXPECT_EQ(flight.inputVelocity, 0) << "the untouched velocity device's, for camera and sound";

  // Adds 0.3 to the cruising 0.2 for half a second.
  speed.TemporaryBoost(0.3f, 0.5f);
  EXPECT_FLOAT_EQ(factor(), 0.5f) << "a smoothing of 1 boosts at once";
  EXPECT_EQ(flight.inputVelocity, 0);
  speed.boosterMultiplier = 2;
  speed.EnableBooster();
  // Works out as 0.2 + (1.6 - 0.5) = 1.3, so a boost may carry the factor above 1.
  EXPECT_FLOAT_EQ(factor(), 0.2f + (2 * 0.8f - 0.5f));
  speed.DisableBooster();
  // Longer than the half second of the temporary boost, so neither boost is left.
  rig.scene.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(factor(), 0.2f) << "the boost has ended";

  // Five seconds are far from over when control is taken away, so the boost of 0 comes from that
  // and not from running out.
  speed.TemporaryBoost(0.3f, 5);
  rig.Frames();
  vehicle.DisablePlayerControl();
  rig.Frames();
  EXPECT_EQ(flight.velocityController.boost, 0) << "no boost while the player does not fly";
}

}  // namespace
}  // namespace game
