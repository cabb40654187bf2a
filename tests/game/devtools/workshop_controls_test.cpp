// Plays the controls' workshop scenes as they are written in the content folder, with keys, a
// virtual pad, presses on the touch sticks and a stand-in for the motion sensors, and checks
// that every component there did its job.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "../player/input_rig.h"
#include "engine/math/rotation.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/testing/expected_errors.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_slider.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_input_device_base_class.h"
#include "game/player/controls/ql_input_device_gui.h"
#include "game/player/controls/ql_input_key.h"
#include "game/player/devices/angle_axis_accelerometer.h"
#include "game/player/devices/apple_tv_remote_absolute_attitude_aim.h"
#include "game/player/devices/apple_tv_remote_gui.h"
#include "game/player/devices/apple_tv_remote_shake_detection.h"
#include "game/player/devices/composite_dual_axis_input_device.h"
#include "game/player/devices/motion_sensors.h"
#include "game/player/devices/on_screen_button.h"
#include "game/player/devices/on_screen_joystick.h"
#include "game/player/devices/ql_accelerometer_script.h"
#include "game/player/devices/ql_delta_accelerometer.h"
#include "game/player/devices/ql_keyboard_input_script.h"
#include "game/player/devices/ql_keyboard_joystick.h"
#include "game/player/devices/single_axis_engine_input_device.h"
#include "game/player/flight/player_uber_controller.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/schemes/automatic_control_scheme_selector.h"
#include "game/player/schemes/check_game_pad_availability.h"
#include "game/player/touch/composite_ui_joystick.h"
#include "game/player/touch/joystick_axis_to_velocity.h"
#include "game/player/touch/ui_single_axis_joystick.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/hud/ql_gui_element.h"
#include "workshop_scene.h"

namespace game {
namespace {

// The component of that type on the object at `path`; a test without it fails there.
template <typename T>
T& Of(engine::TestScene& scene, std::string_view path) {
  T* component = scene[path].GetComponent<T>();
  // The ASSERT macros work only in functions that return void. GoogleTest reports an exception
  // that escapes a test as a failure of that test.
  if (!component) throw std::runtime_error("no such component on " + std::string(path));
  return *component;
}

bool UnderPlayerControl(const PlayerVehicle& vehicle) {
  // The sub-state counts only together with InGame, so both are compared.
  return vehicle.vehicleState == VehicleState::InGame &&
         vehicle.inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
}

// Where a widget is, in view pixels, for a finger to land on it.
glm::vec2 Pixels(const engine::UIRoot& root, const engine::SceneObject& widget) {
  // The world position is taken into the UI root's own space and its depth is dropped before the
  // conversion to view pixels.
  return root.UiToView(glm::vec2(root.object().InverseTransformPoint(widget.position())));
}

// The climb (positive) or dive of a direction above the horizontal plane, in degrees.
float ClimbDegrees(glm::vec3 forward) {
  // Rounding can leave a normalised y just outside -1 to 1, where asin gives NaN, hence the clamp.
  // A forward with y = -0.5 comes out as -30 degrees.
  return glm::degrees(std::asin(std::clamp(glm::normalize(forward).y, -1.0f, 1.0f)));
}

TEST(WorkshopScenes, TheKeysAndPadsBenchReadsTheKeysAndAPluggedPad) {
  InputRig rig(Workshop("ControlsKeysAndPads.yaml"));
  rig.Frames(2);
  ASSERT_TRUE(rig.scene.loaded());
  auto& stick = Of<QLKeyboardJoystick>(rig.scene, "KeyStick");
  auto& readout = Of<QLKeyboardInputScript>(rig.scene, "KeyReadout");

  rig.Key('d', true);
  rig.Frames(9);
  // Nine frames are 0.15 s, half of the 0.3 s rise, so the stick stands at 0.5. The readout has no
  // such ramp and is at 1 at once.
  EXPECT_NEAR(stick.inputX, 9.0f / 60 / 0.3f, 1e-3f) << "rises over its 0.3 s";
  EXPECT_TRUE(stick.isRecievingInput);
  EXPECT_EQ(readout.inputX, 1);
  const float held = stick.inputX;
  rig.Key('d', false);
  rig.Frames(60);
  // Each frame takes away a thirtieth of what is left, which is 1/60 s over 0.5 s. After 60 frames
  // about 13 percent of the 0.5 remains, roughly 0.065, so the stick is still not at zero.
  EXPECT_NEAR(stick.inputX, held * std::pow(1 - 1.0f / 30, 60), 1e-4f)
      << "slides back a thirtieth a frame, over its 0.5 s";
  EXPECT_EQ(readout.inputX, 0);

  auto& fire = Of<QLInputKey>(rig.scene, "FireKey");
  rig.Key('g', true);
  rig.Frames();
  EXPECT_TRUE(fire.IsPressed()) << "G stands in for F";
  rig.Key('g', false);
  // G is released and F pressed before the next frame, so in that frame F alone holds FireKey
  // down. FireKeyToo must not react to F.
  rig.Key('f', true);
  rig.Frames();
  EXPECT_TRUE(fire.IsPressed());
  EXPECT_FALSE(Of<QLInputKey>(rig.scene, "FireKeyToo").IsPressed());
  rig.Key('f', false);
  rig.Frames();
  EXPECT_FALSE(fire.IsPressed());

  auto& right = Of<CompositeDualAxisInputDevice>(rig.scene, "PadRightStick");
  auto& throttle = Of<SingleAxisEngineInputDevice>(rig.scene, "PadThrottle");
  EXPECT_FALSE(right.isAvailable());
  SDL_Joystick* pad = rig.PlugPad("Workshop Pad");
  // Leaves the devices some frames to notice the pad. The axis name is checked only after that,
  // once the composite has become available.
  rig.Frames(12);
  EXPECT_TRUE(right.isAvailable());
  EXPECT_EQ(right.m_joystickXAxisName, "Joy_2_MoveX");
  // SDL's sticks grow downwards.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);
  // Both sticks are moved at once. Left Y at -32767 is fully up, which the throttle turns into +1,
  // while the right stick at full deflection must still leave the composite's own value at 0.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  rig.Frames(2);
  EXPECT_NEAR(throttle.inputValue, 1, 1e-3f);
  EXPECT_EQ(right.inputX, 0) << "the composite reads no values of its own";
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 32767);
  rig.Frames(2);
  // The throttle covers only 0 to 1: a stick pulled fully back gives exactly 0, not -1.
  EXPECT_EQ(throttle.inputValue, 0) << "pulling back reads nothing";
}

// Stands in for the motion sensors that a desktop lacks, for as long as a test runs.
struct SensorStandIn {
  // Changed in place by the tests. The installed function returns a copy of it on each call, so a
  // change is seen the next time the sensors are read.
  MotionReading reading;
  SensorStandIn() {
    // The function captures this, so the object must stay where it is and must not be destroyed
    // while the function is installed. The destructor installs an empty one for that reason.
    MotionSensors::SetStandIn([this] { return reading; });
  }
  ~SensorStandIn() { MotionSensors::SetStandIn({}); }
  void Tilt(float degreesAboutX) {
    // Gravity and acceleration are set alike, as for a device held still. 0 degrees gives (0, -1,
    // 0) and 30 degrees gives (0, -0.87, 0.5), so x stays 0 throughout.
    const float r = glm::radians(degreesAboutX);
    reading.gravity = reading.acceleration = glm::vec3(0, -std::cos(r), std::sin(r));
  }
  void Turn(float degreesAboutY) {
    reading.attitude = engine::FromEuler(glm::vec3(0, degreesAboutY, 0));
  }
};

TEST(WorkshopScenes, TheRemoteBenchFollowsTiltTurnAndShake) {
  SensorStandIn sensors;
  engine::TestScene scene(Workshop("RemoteMotion.yaml"));
  scene.RunSeconds(0.5f);
  ASSERT_TRUE(scene.loaded());
  auto& remote = Of<AppleTVRemoteAbsoluteAttitudeAim>(scene, "TvRemote");
  ASSERT_TRUE(remote.guiWidgetInstance) << "the pop-up was made on the HUD";
  engine::SceneObject& popUp = *remote.guiWidgetInstance->FindChild("PopUp");
  EXPECT_TRUE(remote.guiWidgetInstance->GetComponent<AppleTVRemoteGUI>()->m_initialized);
  EXPECT_FALSE(popUp.activeSelf());
  EXPECT_EQ(QLInputDeviceBaseClass::inputDevices().count("SpareRemote"), 1u)
      << "listed while still put away";

  // The turn is made in eleven ticks of 2 degrees each, from 0 to 20, as a gradual movement and
  // not one jump.
  for (int degrees = 0; degrees <= 20; degrees += 2) {
    sensors.Turn(static_cast<float>(degrees));
    scene.RunTicks(1);
  }
  EXPECT_GT(std::fabs(remote.inputY), 0.1f) << "turned 20 degrees";

  auto& shake = Of<AppleTVRemoteShakeDetection>(scene, "TvRemote");
  auto jolt = [&] {
    // A jolt is one tick of sideways acceleration followed by one at rest. Only the acceleration
    // changes, so the turn of 20 degrees made above stays in the attitude.
    sensors.reading.acceleration = glm::vec3(2, 0, 0);
    scene.RunTicks(1);
    sensors.reading.acceleration = glm::vec3(0, -1, 0);
    scene.RunTicks(1);
  };
  jolt();
  // The pause keeps the two jolts apart as separate events, yet is short enough for them to count
  // as one shake.
  scene.RunSeconds(0.3f);
  jolt();
  scene.RunTicks(2);
  EXPECT_TRUE(remote.calibrationInProgress) << "two jolts recentre the stick";
  EXPECT_TRUE(popUp.activeSelf()) << "the pop-up asks to point the remote";
  EXPECT_EQ(shake.state, AppleTVRemoteShakeDetection::State::CoolDown);
  EXPECT_TRUE(scene.Eventually(3, [&] { return !remote.calibrationInProgress; }));
  // The remote is still turned by 20 degrees, but the stick reads 0, so the present attitude has
  // become the new centre.
  EXPECT_EQ(remote.inputY, 0);
  // The pop-up follows the calibration flag in its own update, so it is given one more tick to
  // disappear.
  scene.RunTicks(1);
  EXPECT_FALSE(popUp.activeSelf());

  auto& tilt = Of<AppleTVRemoteAim>(scene, "TvRemoteTilt");
  auto& phone = Of<QLAccelerometerScript>(scene, "PhoneTilt");
  auto& delta = Of<QLDeltaAccelerometer>(scene, "PhoneDelta");
  for (int degrees = 0; degrees <= 30; degrees += 3) {
    sensors.Tilt(static_cast<float>(degrees));
    scene.RunTicks(1);
  }
  scene.RunSeconds(0.5f);
  EXPECT_GT(std::fabs(tilt.inputY), 0.1f) << "the remote tilted 30 degrees";
  // Upright, gravity's y is -1, and at 30 degrees it is -0.866. The change of 0.134, doubled,
  // gives the 0.268 expected of inputY. Tilt never touches x, so inputX has to stay at 0.
  EXPECT_NEAR(phone.inputX, 0, 1e-4f) << "no sideways tilt";
  EXPECT_NEAR(phone.inputY, (-std::cos(glm::radians(30.0f)) + 1) * 2, 1e-3f)
      << "the change since it was enabled, doubled";
  EXPECT_GT(std::fabs(delta.inputY), 0.5f) << "held tilted, the delta stick keeps moving";
}

TEST(WorkshopScenes, TheTouchBenchFliesOnTheStickUnderTheFinger) {
  engine::TestScene scene(Workshop("TouchControls.yaml"));
  scene.RunSeconds(1.5f);
  ASSERT_TRUE(scene.loaded());
  const ControlManager& controls = Of<ControlManager>(scene, "ControlManager");
  ASSERT_TRUE(controls.selectedControlScheme);
  auto& aim = Of<OnScreenJoystick>(scene, "InputDeviceManager/TouchAim");
  auto& move = Of<OnScreenJoystick>(scene, "InputDeviceManager/TouchMove");
  ASSERT_TRUE(aim.guiWidgetInstance);
  ASSERT_TRUE(move.guiWidgetInstance);
  // The widget that TouchMove created. A push on its child Up passes to the composite stick on
  // this object, from there to the device, and on to the vehicle's controller; the checks below
  // follow that path.
  engine::SceneObject& flying = *move.guiWidgetInstance;
  auto& composite = *flying.GetComponent<CompositeUIJoystick>();
  auto& up = *flying.FindChild("Up")->GetComponent<UISingleAxisJoystick>();
  const PlayerVehicle& heli = Of<PlayerVehicle>(scene, "Player/Heli");
  ASSERT_TRUE(UnderPlayerControl(heli));
  const QLVehicleController& controller = *heli.currentVehicleController;

  // Exact equality: the mark has to take over the position of the stick's widget, not merely come
  // near it.
  EXPECT_EQ(scene["Hud/AimMark"].position(), aim.guiWidgetInstance->position())
      << "the mark sits on the aiming stick";
  EXPECT_EQ(scene["Hud/ThrottleMark"].position(), up.object().position());
  EXPECT_TRUE(scene["Hud/SticksCard/AimLeft"].activeSelf());
  EXPECT_FALSE(scene["Hud/SticksCard/AimRight"].activeSelf());

  // A finger on the speed part, pushed all the way up.
  engine::UiEventSystem& ui = engine::UiEventSystem::Get();
  const engine::UIRoot& root = Of<engine::UIRoot>(scene, "Hud");
  const glm::vec2 at = Pixels(root, up.object());
  // The press gets a tick of its own before the finger moves, so the stick sees a touch that
  // starts on it and then a drag.
  ui.PointerDown(at);
  scene.RunTicks(1);
  // 400 pixels is meant to exceed the stick's travel, so the value stops at its limit of 1.
  // Positive y is up in view pixels.
  ui.PointerMove(at + glm::vec2(0, 400));
  scene.RunTicks(3);
  EXPECT_NEAR(up.inputValue, 1, 1e-3f);
  EXPECT_NEAR(composite.inputY, 1, 1e-3f);
  EXPECT_NEAR(move.inputY, 1, 1e-3f) << "the device relays its widget";
  EXPECT_NEAR(controller.inputVelocity, 1.5f, 1e-3f) << "full push: the booster's speed";
  EXPECT_NEAR(flying.GetComponent<JoystickAxisToVelocity>()->currentVelocity, 1.5f, 1e-3f);
  ui.PointerUp(at + glm::vec2(0, 400));
  scene.RunTicks(2);
  EXPECT_EQ(up.inputValue, 0);
  // The speed does not go to 0 with the stick: 0 stands for the cruising speed of 0.5 and a full
  // push for 1.5.
  EXPECT_NEAR(controller.inputVelocity, 0.5f, 1e-3f) << "let go: back to cruising";

  // A finger on the aiming stick, dragged right: the helicopter is pushed to the right.
  const float startX = heli.object().position().x;
  const glm::vec2 aimAt = Pixels(root, *aim.guiWidgetInstance);
  ui.PointerDown(aimAt);
  scene.RunTicks(1);
  // Sideways the stick is also dragged to its limit. It is then held for half a second, because
  // the helicopter needs time to move while the input itself is there within ticks.
  ui.PointerMove(aimAt + glm::vec2(300, 0));
  scene.RunSeconds(0.5f);
  EXPECT_NEAR(aim.inputX, 1, 1e-3f);
  EXPECT_GT(heli.object().position().x, startX + 0.1f);
  ui.PointerUp(aimAt + glm::vec2(300, 0));
  scene.RunTicks(2);
  EXPECT_EQ(aim.inputX, 0);

  // The pause button is pressed through its own widget.
  const auto& pause = Of<OnScreenButton>(scene, "Buttons/Pause");
  ASSERT_TRUE(pause.guiWidget);
  const glm::vec2 pauseAt = Pixels(root, *pause.guiWidget);
  ui.PointerDown(pauseAt);
  // The button counts as pressed for as long as the finger rests on it, and not only in the tick
  // of the touch.
  scene.RunTicks(2);
  EXPECT_TRUE(controls.IsPausePressed());
  ui.PointerUp(pauseAt);
  scene.RunTicks(2);
  EXPECT_FALSE(controls.IsPausePressed());
  // Send calls the method by its name and the effect is there on return, so no tick is needed
  // before the flag is read.
  pause.guiWidget->Send("Hide");
  EXPECT_FALSE(pause.guiWidget->GetComponent<QLGUIElement>()->isVisible);
  pause.guiWidget->Send("Show");
  EXPECT_TRUE(pause.guiWidget->GetComponent<QLGUIElement>()->isVisible);

  // A level's script rests the aiming stick, then hides and shows the flying stick.
  const auto& aimGui = *aim.guiWidgetInstance->GetComponent<QLInputDeviceGUI>();
  const auto& flyingGui = *flying.GetComponent<QLInputDeviceGUI>();
  // These script objects act the moment they are activated, without a tick. Resting the aiming
  // stick must leave the flying stick visible.
  scene["Hud/RestAim"].SetActive(true);
  EXPECT_FALSE(aimGui.isVisible);
  EXPECT_TRUE(flyingGui.isVisible);
  scene["Hud/HideFlyingStick"].SetActive(true);
  EXPECT_FALSE(flyingGui.isVisible);
  // HideFlyingStick is still active at this point. The stick shows again because each object acts
  // once on activation, so the latest one decides.
  scene["Hud/ShowFlyingStick"].SetActive(true);
  EXPECT_TRUE(flyingGui.isVisible);
}

TEST(WorkshopScenes, TheControllerBenchFliesEveryOlderControllerWithTheKeys) {
  InputRig rig(Workshop("VehicleControllers.yaml"));
  rig.Frames(60);
  ASSERT_TRUE(rig.scene.loaded());
  engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
  const auto& vehicle = *heli.GetComponent<PlayerVehicle>();
  ASSERT_TRUE(UnderPlayerControl(vehicle));
  const auto& uber = *heli.GetComponent<PlayerUberController>();
  EXPECT_EQ(vehicle.currentVehicleController.TryGet(), &uber);
  EXPECT_FLOAT_EQ(uber.inputVelocity, 0.5f) << "the forward speed comes from VelocityAI";
  EXPECT_FALSE(vehicle._vehicleControllersDict.contains("Spare"))
      << "a record of its own, not a controller the helicopter could fly with";

  engine::SceneObject& camera = rig.scene["ChaseCamera"];
  // The camera's place is 10 above and 20 behind in the helicopter's own frame, so it turns with
  // it. The distance allowed below leaves room for the camera to lag.
  const glm::vec3 behind = heli.TransformPoint(glm::vec3(0, 10, -20));
  EXPECT_LT(glm::distance(camera.position(), behind), 10) << "keeps to its place behind";
  // From 10 above and 20 behind, a line straight to the helicopter would dip by about 26.6
  // degrees, so the result of -15 shows the limit at work.
  EXPECT_NEAR(ClimbDegrees(camera.forward()), -15, 0.1f) << "looks down no more than 15 degrees";

  // The starting values are copied before the keys go down, because the same second of D and W
  // drives the helicopter, the drone and the glider together.
  const glm::vec3 heliStart = heli.position();
  const glm::vec3 droneStart = rig.scene["Drone"].position();
  const glm::quat gliderStart = rig.scene["Glider"].rotation();
  rig.Key('d', true);
  rig.Key('w', true);
  rig.Frames(60);
  // Measured along the direction it faces after the turn, so the progress counts even though the
  // heading has changed.
  EXPECT_GT(glm::dot(heli.position() - heliStart, heli.forward()), 1) << "flies forward";
  EXPECT_GT(uber.yawInputAmount, 0);
  EXPECT_GT(heli.position().x, heliStart.x) << "turned and slid to the right";
  EXPECT_GT(rig.scene["Drone"].position().x, droneStart.x + 1) << "pushed right";
  EXPECT_GT(rig.scene["Drone"].position().y, droneStart.y + 1) << "pushed up";
  EXPECT_NE(rig.scene["Glider"].rotation(), gliderStart) << "rudder and elevator turn it";
  rig.Key('d', false);
  rig.Key('w', false);
  // Flung nose-down, the glider is held back at 60 degrees.
  engine::SceneObject& glider = rig.scene["Glider"];
  // The spin left over from the keys is cleared, so that the next frame shows the limit alone and
  // not further turning.
  glider.GetComponent<engine::RigidBody>()->SetAngularVelocity(glm::vec3(0));
  glider.SetRotation(engine::FromEuler({90, 0, 0}));
  rig.Frames();
  // One frame is enough to bring the pitch from 90 back to 60. The tolerance of 2 degrees covers
  // what that frame adds.
  EXPECT_NEAR(engine::ToEuler(glider.rotation()).x, 60, 2) << "and turns on from there";

  rig.scene["HoldStill"].SetActive(true);
  const auto& body = *heli.GetComponent<engine::RigidBody>();
  EXPECT_TRUE(body.freezePositionX && body.freezeRotationY) << "held still";
  // No frame has run since the activation, so the controller was reset in the same step that froze
  // the body.
  EXPECT_EQ(uber.yawInputAmount, 0) << "and its controller reset";
}

TEST(WorkshopScenes, BesideTheGameTheSpeedSliderSetsTheSpeedAndTheSchemesFollowThePad) {
  // The main scene takes the workshop for the level it was opened with, and says that no level
  // of the catalogue has this scene.
  engine::ExpectErrorLog("GameManager: no level UNKNOWN in the catalogue");
  InputRig rig(Workshop("ControlsWithTheGame.yaml"));
  // The main scene loads over several frames, so this polls for up to 20 s. The pointer is tested
  // before currentVehicleController is read, since the manager does not exist during the first of
  // them.
  ASSERT_TRUE(rig.scene.Eventually(20, [] {
    const ControlManager* controls = ControlManager::instance.TryGet();
    return GameSystems::isReady && controls && controls->currentVehicleController;
  })) << "the main scene came up beside the workshop";
  rig.Frames(2);
  // The slider and this reference have to mean the same controller, which is why it is fetched
  // only once the game is ready.
  QLVehicleController& controller = *ControlManager::instance->currentVehicleController;
  auto& slider = Of<engine::UISlider>(rig.scene, "SpeedHud/Speed");
  EXPECT_FLOAT_EQ(slider.value(), controller.inputVelocity) << "shows the speed it found";
  slider.SetValue(0.8f);
  // The slider writes the speed within SetValue, with no frame in between.
  EXPECT_FLOAT_EQ(controller.inputVelocity, 0.8f);

  // The shipped controls watch for a pad, and leave the choice of scheme to the player.
  engine::SceneObject* xbox = engine::World::Get().Find("XboxController");
  // The object belongs to the main scene and is therefore looked up in the whole world, not by a
  // path in the workshop scene.
  ASSERT_NE(xbox, nullptr);
  const auto& watch = *xbox->GetComponent<CheckGamePadAvailability>();
  auto& selector = *ControlManager::instance->GetComponent<AutomaticControlSchemeSelector>();
  // While the selector is disabled, the watch may report a pad but nothing acts on it. That is
  // what keeps the keyboard scheme after the pad is plugged in.
  EXPECT_FALSE(selector.enabled());
  EXPECT_FALSE(watch.isAvailable);
  SDL_Joystick* pad = rig.PlugPad("Workshop Pad");
  // 45 frames are 0.75 s, time for the watch to look for pads again.
  rig.Frames(45);
  EXPECT_TRUE(watch.isAvailable);
  EXPECT_EQ(ControlManager::instance->selectedControlScheme->enumID, ControlSchemeID::KeyboardMouse)
      << "a pad plugged in later does not take over by itself";

  // Where the platform chooses by itself, the shipped list puts the pad first.
  selector.SetEnabled(true);
  // The watch already knows of the pad, so the selector needs only these two frames and not
  // another wait.
  rig.Frames(2);
  EXPECT_EQ(ControlManager::instance->selectedControlScheme->enumID,
            ControlSchemeID::XboxController);
  rig.UnplugPad(pad);
  // The absence of the pad has to be noticed first, hence the longer wait again. The selector,
  // still enabled, then falls back to the keyboard and mouse.
  rig.Frames(45);
  EXPECT_EQ(ControlManager::instance->selectedControlScheme->enumID,
            ControlSchemeID::KeyboardMouse);
  EXPECT_FALSE(watch.isAvailable);
}

}  // namespace
}  // namespace game
