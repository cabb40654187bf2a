// The on-screen touch controls: the sticks under the finger, the fire button, the stick that
// sets the speed, and the scripts that show and hide the sticks.

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/widget.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/controls/ql_input_device_gui.h"
#include "game/player/devices/on_screen_joystick.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/touch/fire_button.h"
#include "game/player/touch/joystick_axis_to_velocity.h"
#include "game/player/touch/set_input_device_gui_visibility.h"
#include "game/player/touch/toggle_on_screen_controllers.h"
#include "game/player/touch/ui_joystick.h"
#include "game/player/touch/ui_single_axis_joystick.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/player/weapons/weapon_base_class.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {
namespace {

// Stick and Throttle start inactive because enabling one without its input device makes it hide
// itself. They get the device first and are switched on afterwards, by Connect.
constexpr std::string_view kHud = R"(
- name: Player
  components: [PlayerScript: {currentVehicle: Heli}]
  children:
    - name: Heli
      components:
        - RigidBody: {useGravity: false}
        - PlayerVehicle: {defaultVehicleControllerName: Hover, maximumHealthPoints: 100, weapons: [Gun]}
        - QLVehicleController: {enabled: false, properties: {name: Hover}}
      children: [{name: Gun, components: [WeaponBaseClass: {}]}]
- {name: Device, components: [QLDualAxisInputDevice: {deviceType: BuiltIn}]}
- name: Stick
  active: false
  components: [UIJoystick: {target: Base/Thumb, widgetsToCenter: [Base], centerOnPress: true}]
  children: [{name: Base, children: [{name: Thumb}]}]
- name: Throttle
  active: false
  components: [UISingleAxisJoystick: {target: Base/Thumb, widgetsToCenter: [Base], direction: Vertical, restrictToPositiveInput: true}]
  children: [{name: Base, children: [{name: Thumb}]}]
- name: Fire
  components: [FireButton: {weaponNumber: 0}]
)";

// The sticks are driven without real touches: Finger places the pointer, and the tests then call
// OnPress and OnDrag as the event system would.
struct TouchControls : ::testing::Test {
  engine::TestScene scene{kHud};
  engine::SceneObject& stickObject = scene["Stick"];
  UIJoystick& stick = *stickObject.GetComponent<UIJoystick>();
  UISingleAxisJoystick& throttle = *scene["Throttle"].GetComponent<UISingleAxisJoystick>();

  // The device has to be set before SetActive, since the widget looks for it while being enabled
  // and puts itself away when it finds none.
  void Connect(engine::SceneObject& widget) {
    widget.GetComponent<QLInputDeviceGUI>()->connectedInputDevice =
        scene["Device"].GetComponent<QLDualAxisInputDevice>();
    widget.SetActive(true);
  }
  // Moves the pointer and nothing else. A stick takes the new place at the next OnPress or OnDrag,
  // so each move has to be followed by one of them.
  static void Finger(glm::vec2 pixels) { engine::UiEventSystem::Get().PointerMove(pixels); }
};

// A stick's output is the finger's offset from the point of the press, cut to the radius. It is
// kept in position at once and reaches inputX and inputY in the next tick.
TEST_F(TouchControls, AStickCentresWhereItIsPressedAndStopsAtItsRadius) {
  scene.RunTicks(1);
  Connect(stickObject);
  Finger({100, 100});
  stick.OnPress(true);
  EXPECT_EQ(stick.position, glm::vec2(0)) << "no output until the first drag";
  // Base is listed in widgetsToCenter, so the press brings it under the finger, and the offsets in
  // the cases below are measured from (100, 100).
  EXPECT_EQ(scene["Stick/Base"].position(), glm::vec3(100, 100, 0));

  struct Case {
    bool normalize, disableY;
    glm::vec2 finger, output;
  };
  // The reach is 40 pixels. A finger 100 to the right gives 40, or 40 / 40 = 1 when normalised.
  // One 20 above gives 20 unchanged. With the y axis disabled, an offset of (10, 30) keeps its 10
  // and loses the 30.
  for (const Case& c :
       {Case{false, false, {200, 100}, {40, 0}}, Case{true, false, {200, 100}, {1, 0}},
        Case{false, false, {100, 120}, {0, 20}}, Case{false, true, {110, 130}, {10, 0}}}) {
    stick.normalize = c.normalize;
    stick.disableYAxis = c.disableY;
    Finger(c.finger);
    stick.OnDrag();
    EXPECT_NEAR(stick.position.x, c.output.x, 1e-4f) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(stick.position.y, c.output.y, 1e-4f) << c.finger.x << "," << c.finger.y;
  }
  // The last case left an x of 10, which this tick copies to the input that a device reads.
  scene.RunTicks(1);
  EXPECT_EQ(stick.inputX, 10);

  // Letting go clears the output, the input and the thumb's offset within the call. No tick runs
  // before the checks, so a released stick leaves no stale input for a frame.
  stick.OnPress(false);
  EXPECT_EQ(stick.position, glm::vec2(0));
  EXPECT_EQ(stick.inputX, 0);
  EXPECT_EQ(scene["Stick/Base/Thumb"].localPosition(), glm::vec3(0));
}

// With a radius of 0 the offset is cut to nothing, and normalising it by that radius would be 0 /
// 0. The result must be a plain zero: NaN compares unequal to everything, so the checks below
// would catch it, and it would otherwise spread into the flight input.
TEST_F(TouchControls, AStickWithoutReachGivesNothingRatherThanNoNumber) {
  scene.RunTicks(1);
  Connect(stickObject);
  stick.radius = 0;
  stick.normalize = true;
  Finger({100, 100});
  stick.OnPress(true);
  Finger({150, 120});
  stick.OnDrag();
  EXPECT_EQ(stick.position, glm::vec2(0));
  scene.RunTicks(1);
  EXPECT_EQ(stick.inputX, 0);
  EXPECT_EQ(stick.inputY, 0);
}

// With restrictToPositiveInput half of the travel is of no use, so the reach is doubled to 80 from
// the 40 of an ordinary stick.
TEST_F(TouchControls, AForwardOnlyThrottleIgnoresPullingBackAndReachesTwiceAsFar) {
  scene.RunTicks(1);
  Connect(scene["Throttle"]);
  EXPECT_EQ(throttle.length, 80);
  Finger({300, 300});
  throttle.OnPress(true);
  // The finger is 50 below the press. Pixel y grows upwards here, so this is pulling back, and the
  // output stays at 0 instead of going to -50.
  Finger({300, 250});
  throttle.OnDrag();
  EXPECT_EQ(throttle.position, glm::vec2(0));
  // The offset is (30, 200): x is dropped for a vertical stick, and y is cut to the length of 80.
  Finger({330, 500});
  throttle.OnDrag();
  EXPECT_NEAR(throttle.position.y, 80, 1e-4f);
  EXPECT_EQ(throttle.position.x, 0) << "a vertical stick never moves sideways";
  scene.RunTicks(1);
  // A single-axis stick passes on one number, so the consumer does not need to know which
  // direction was authored.
  EXPECT_NEAR(throttle.inputValue, 80, 1e-4f);
}

// The stick hides during SetActive itself, with no tick in between. Whatever creates a stick
// therefore has to connect the device before showing it.
TEST_F(TouchControls, AStickWithoutItsDeviceHidesItself) {
  scene.RunTicks(1);
  stickObject.SetActive(true);
  EXPECT_FALSE(stickObject.activeSelf());
}

// The YAML gives the button just a slot number. It finds the vehicle by itself, and the tick
// before the checks gives it the chance to do so.
TEST_F(TouchControls, TheFireButtonHoldsTheTriggerOfItsSlot) {
  scene.RunTicks(1);
  FireButton& fire = *scene["Fire"].GetComponent<FireButton>();
  WeaponBaseClass& gun = *scene["Player/Heli/Gun"].GetComponent<WeaponBaseClass>();
  EXPECT_EQ(fire._playerVehicle.TryGet(), scene["Player/Heli"].GetComponent<PlayerVehicle>());
  // OnPress arrives as a message whose value may be missing. A missing value counts as true; a
  // release has to send false explicitly.
  scene["Fire"].Send("OnPress");
  EXPECT_TRUE(gun._isTriggerPressed) << "a press without an argument is a press";
  scene["Fire"].Send("OnPress", engine::Value(false));
  EXPECT_FALSE(gun._isTriggerPressed);
}

// The stick's deflection is squared before it is compared with the threshold, and the speed then
// moves half of the way to its goal in each step, by boosterSmoothLerp 0.5. The goal is the square
// times boosterMultiplier when past the threshold, else minimumBoosterMultiplier.
TEST(JoystickAxisToVelocity, PushedPastTheThresholdItBoostsElseItSlowsToTheMinimum) {
  engine::TestScene scene(R"(
- name: Player
  components: [PlayerScript: {currentVehicle: Heli}]
  children:
    - name: Heli
      components:
        - RigidBody: {useGravity: false}
        - PlayerVehicle: {defaultVehicleControllerName: Hover, maximumHealthPoints: 100}
        - QLVehicleController: {enabled: false, properties: {name: Hover}}
- name: Stick
  active: false
  components:
    - DualAxisUIInputDevice: {}
    - JoystickAxisToVelocity: {threshold: 0.75, boosterMultiplier: 2, boosterSmoothLerp: 0.5, minimumBoosterMultiplier: 0.2, defaultVelocity: 0.5}
)");
  scene.RunTicks(1);
  PlayerVehicle& vehicle = *scene["Player/Heli"].GetComponent<PlayerVehicle>();
  QLVehicleController& controller = *scene["Player/Heli"].GetComponent<QLVehicleController>();
  scene["Player/Heli"].SetActive(true);
  // State and sub-state are written before the stick is enabled, because the default speed goes to
  // the controller at that moment, with no tick before the check.
  vehicle.vehicleState = VehicleState::InGame;
  vehicle.inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
  scene["Stick"].SetActive(true);
  EXPECT_EQ(controller.inputVelocity, 0.5f) << "the default speed when enabled";
  auto& stick = *scene["Stick"].GetComponent<DualAxisUIInputDevice>();
  stick.inputY = 0.9f;  // 0.81 past 0.75: towards 1.62
  scene.RunTicks(1);
  // The goal is 0.81 * 2 = 1.62. Half of the way from 0.5 gives 1.06.
  EXPECT_NEAR(controller.inputVelocity, 0.5f + (1.62f - 0.5f) * 0.5f, 1e-5f);
  // Although 0.85 is above 0.75, its square is not. The speed falls half of the way from 1.06 to
  // 0.2, which is 0.63.
  stick.inputY = 0.85f;  // 0.7225: towards the minimum
  const float before = controller.inputVelocity;
  scene.RunTicks(1);
  EXPECT_NEAR(controller.inputVelocity, before + (0.2f - before) * 0.5f, 1e-5f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The step acts when it is enabled, so it starts inactive and is switched off and on again to run
// a second time.
TEST(ToggleOnScreenControllers, ToggleFlipsTheStickItFoundBefore) {
  engine::TestScene scene(R"(
- name: Stick
  components: [Widget: {}, QLInputDeviceGUI: {}]
- name: Step
  active: false
  components: [ToggleOnScreenControllers: {toggleAdhoc: true, function: Toggle}]
)");
  scene.RunTicks(1);
  QLInputDeviceGUI& stick = *scene["Stick"].GetComponent<QLInputDeviceGUI>();
  stick.SetVisibility(true, false, 0);
  // Stands for a stick found by an earlier run. It has to be set before the step is enabled, which
  // is when Toggle uses it.
  scene["Step"].GetComponent<ToggleOnScreenControllers>()->_adHocInputDeviceGUIWidget = &stick;
  scene["Step"].SetActive(true);
  EXPECT_FALSE(stick.isVisible);
  scene["Step"].SetActive(false);
  scene["Step"].SetActive(true);
  EXPECT_TRUE(stick.isVisible);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Follows one stick through its life: not made before the screens are ready, then made under the
// HUD's panel and connected, and afterwards hidden and shown with its device without being made
// again.
TEST(OnScreenJoystick, PutsItsStickOnTheHudOnceAndShowsItExactlyWhileActive) {
  engine::TestScene scene(R"(
- name: Panel
- name: Hud
  active: false
  components: [InGameScreenObject: {controlsPanel: /Panel}]
- name: Screens
  active: false
  components: [ScreenManager: {}]
- name: Device
  active: false
  components: [OnScreenJoystick: {deviceType: BuiltIn, guiWidgetPrefab: {template: Stick}}]
)");
  scene.AddTemplate("Stick", R"(
name: Stick
components: [UIJoystick: {target: Thumb}]
children: [{name: Thumb}]
)");
  scene.RunTicks(1);
  ScreenManager& screens = *scene["Screens"].GetComponent<ScreenManager>();
  ScreenManager::instance = &screens;
  screens.ingameScreen = scene["Hud"].GetComponent<InGameScreenObject>();
  auto& device = *scene["Device"].GetComponent<OnScreenJoystick>();

  scene["Device"].SetActive(true);
  scene.RunTicks(2);
  // The manager and its panel are in place by now, but the ready flag is not set, and the device
  // has to keep trying in later ticks rather than give up.
  EXPECT_FALSE(device.guiWidgetInstance) << "waits for the screens";
  screens.SetIsReady(true);
  scene.RunTicks(2);
  ASSERT_TRUE(device.guiWidgetInstance);
  engine::SceneObject& stick = *device.guiWidgetInstance;
  EXPECT_EQ(stick.parent(), &scene["Panel"]);
  // A stick enabled without a device hides itself, so the device must connect itself to the new
  // widget before activating it. Done the other way round, the stick would stay hidden.
  EXPECT_TRUE(stick.active()) << "shown at once, not put away for want of its device";
  EXPECT_EQ(stick.GetComponent<UIJoystick>()->connectedInputDevice.TryGet(), &device);
  EXPECT_TRUE(device.m_isReady);
  EXPECT_TRUE(device._uiJoystick) << "the device found its stick";

  // Both fields are written because the stick copies its position to its input in each tick.
  // Setting inputX alone would be undone before the device read it.
  stick.GetComponent<UIJoystick>()->inputX = 0.5f;
  stick.GetComponent<UIJoystick>()->position = {0.5f, 0};
  // Two ticks, so that the value gets through whichever of the stick and the device is updated
  // first.
  scene.RunTicks(2);
  EXPECT_FLOAT_EQ(device.inputX, 0.5f);

  // Hiding is immediate, without a tick, so no stick is left on the screen once its device is off.
  scene["Device"].SetActive(false);
  EXPECT_FALSE(stick.activeSelf());
  scene["Device"].SetActive(true);
  scene.RunTicks(2);
  EXPECT_TRUE(stick.active());
  EXPECT_EQ(scene["Panel"].childCount(), 1u) << "the same stick, not a second one";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The step gets from the manager to the selected scheme, from there to the aim and ad-hoc devices
// and on to their widgets. The devices themselves are inactive here, which must not stop their
// sticks from being found.
TEST(SetInputDeviceGUIVisibility, HidesTheSelectedSchemesSticksAtOnceOrWithATween) {
  engine::TestScene scene(R"(
- name: Manager
  active: false
  components: [ControlManager: {}]
- name: Scheme
  active: false
  components: [ControlScheme: {aimInputDevice: /Aim, adhocInputDevice: /Adhoc}]
- {name: Aim, active: false, components: [QLDualAxisInputDevice: {guiWidgetInstance: /AimStick}]}
- {name: Adhoc, active: false, components: [QLDualAxisInputDevice: {guiWidgetInstance: /AdhocStick}]}
- {name: AimStick, components: [Widget: {}, QLInputDeviceGUI: {}]}
- {name: AdhocStick, components: [Widget: {}, QLInputDeviceGUI: {}]}
- name: Step
  active: false
  components: [SetInputDeviceGUIVisibility: {displayAimInputDeviceGUI: false, displayAdhocInputDeviceGUI: true}]
)");
  scene.RunTicks(1);
  ControlManager& controls = *scene["Manager"].GetComponent<ControlManager>();
  ControlManager::instance = &controls;
  controls.selectedControlScheme = scene["Scheme"].GetComponent<ControlScheme>();
  // Looks the widget up on each call, so it gives the alpha of the moment, which the wait at the
  // end depends on.
  auto alpha = [&](const char* stick) {
    return scene[stick].GetComponent<engine::Widget>()->alpha();
  };
  auto& step = *scene["Step"].GetComponent<SetInputDeviceGUIVisibility>();

  scene["Step"].SetActive(true);
  EXPECT_FLOAT_EQ(alpha("AimStick"), 0.33f) << "hidden at once, but still faintly there";
  EXPECT_FLOAT_EQ(alpha("AdhocStick"), 1);

  // The step runs on being enabled, so it is switched off while its settings change. The two
  // sticks swap places: Aim goes from 0.33 to 1 and Adhoc from 1 to 0.33.
  scene["Step"].SetActive(false);
  step.showTween = true;
  step.displayAimInputDeviceGUI = true;
  step.displayAdhocInputDeviceGUI = false;
  scene["Step"].SetActive(true);
  // No tick has run since the step was enabled, so an alpha already at 0.33 would mean that the
  // tween had been skipped.
  EXPECT_GT(alpha("AdhocStick"), 0.9f) << "fading, not switched";
  // Both must hold in the same check, since one fade may end before the other. The shown stick has
  // to reach exactly 1, the hidden one just to come within 0.001 of 0.33.
  EXPECT_TRUE(scene.Eventually(6, [&] {
    return std::abs(alpha("AdhocStick") - 0.33f) < 1e-3f && alpha("AimStick") == 1;
  })) << "both settle where they were sent";
}

}  // namespace
}  // namespace game
