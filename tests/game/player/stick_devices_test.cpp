// Two-axis and one-axis devices as the flight controllers read them: engine axes through the
// dead zone and smoothing, the keyboard stick, the mouse stick, and the axis converter.

#include <gtest/gtest.h>

#include <cmath>

#include "game/player/devices/dual_axis_engine_input_device.h"
#include "game/player/devices/dual_to_single_axis_input_converter.h"
#include "game/player/devices/ql_keyboard_joystick.h"
#include "game/player/devices/ql_mouse_joystick.h"
#include "game/player/devices/single_axis_engine_input_device.h"
#include "input_rig.h"

namespace game {
namespace {

// Feeds keys, pads, pointer events and source devices to the input devices and checks the raw and
// the finished values they offer. Raw and finished values are kept apart, since smoothing, dead
// zones and inversion act on the way from one to the other. Tests with a scene run one frame first
// so that the devices start, then change an input and run a counted number of frames, because
// smoothing and key travel advance with each frame. The range functions and the pointer mapping
// need no scene and are called directly.
TEST(DeviceRanges, RemapAndConvertAsTheDevicesDo) {
  struct Row {
    float value, deadZone, remapped;
  };
  // What lies outside the dead zone is stretched back over the whole range: (0.6 - 0.2) / (1 -
  // 0.2) = 0.5, with the sign kept. The edge of the zone gives 0 and full deflection still gives
  // 1, so there is no jump at either end.
  for (Row row : {Row{0.6f, 0.2f, 0.5f}, Row{-0.6f, 0.2f, -0.5f}, Row{0.2f, 0.2f, 0},
                  Row{1, 0.2f, 1}, Row{0, 0, 0}})
    EXPECT_FLOAT_EQ(RemapWithinActiveZone(row.value, row.deadZone), row.remapped) << row.value;

  // Disregarding cuts negative values to 0 and leaves positive ones as they are, while converting
  // moves the whole range, so that -1 becomes 0 and 1 stays 1.
  EXPECT_EQ(ConvertRange(ConversionMode::DisregardNegative, -0.4f), 0);
  EXPECT_EQ(ConvertRange(ConversionMode::DisregardNegative, 0.4f), 0.4f);
  EXPECT_EQ(ConvertRange(ConversionMode::ConvertToPositiveZeroToOne, -1), 0);
  EXPECT_EQ(ConvertRange(ConversionMode::ConvertToPositiveZeroToOne, 1), 1);
  EXPECT_EQ(ConvertRange(ConversionMode::NoConversion, -0.4f), -0.4f);
}

TEST(DualAxisEngineInputDevice, SmoothsHeldAxesAndDecaysOnceReleased) {
  InputRig rig(R"(
- name: InputDeviceManager
  components: [EngineInputAssistant: {}]
- name: Keys
  components:
    - DualAxisEngineInputDevice:
        {engineJoystickName: keyboard and mouse, xAxisName: MoveX, yAxisName: MoveY,
         invertYAxisOnlyOnDevice: true, sensitivity: 0.5, deadZone: 0.05}
- name: Pad
  components:
    - DualAxisEngineInputDevice: {engineJoystickName: gamepad, xAxisName: AimX, yAxisName: AimY}
)");
  rig.Frames();
  auto& keys = *rig.scene["Keys"].GetComponent<DualAxisEngineInputDevice>();
  auto& pad = *rig.scene["Pad"].GetComponent<DualAxisEngineInputDevice>();
  // The keyboard and mouse take number 1 in the axis names, so the pad plugged in further down
  // becomes number 2.
  EXPECT_EQ(keys.m_joystickXAxisName, "Joy_1_MoveX");
  EXPECT_TRUE(keys.isAvailable());
  EXPECT_FALSE(pad.isAvailable());
  EXPECT_TRUE(keys.invertYAxis);

  rig.Key('d', true);
  rig.Key('w', true);
  // With a sensitivity of 0.5 each frame covers half the remaining way: 0, 0.5, 0.75. Y takes the
  // same steps with its sign turned.
  rig.Frames(2);
  EXPECT_FLOAT_EQ(keys.inputX, 0.75f);
  EXPECT_FLOAT_EQ(keys.inputY, -0.75f);
  EXPECT_TRUE(keys.isRecievingInput);
  // Only D is released: X halves from 0.75 to 0.375 although its raw value is 0 at once, and Y
  // goes on from -0.75 to -0.875.
  rig.Key('d', false);
  rig.Frames();
  EXPECT_FLOAT_EQ(keys.inputX, 0.375f);
  EXPECT_EQ(keys.inputXRaw, 0);
  EXPECT_FLOAT_EQ(keys.inputY, -0.875f);

  SDL_Joystick* plugged = rig.PlugPad("Test Pad");
  rig.Frames(10);
  EXPECT_TRUE(pad.m_isAvailable) << "the list change re-evaluates availability";
  EXPECT_EQ(pad.m_joystickXAxisName, "Joy_2_AimX");
  // Planted by hand, so that the 0 after unplugging shows the value being cleared and not merely
  // never set.
  pad.inputX = 0.7f;
  rig.UnplugPad(plugged);
  rig.Frames(10);
  EXPECT_FALSE(pad.m_isAvailable);
  EXPECT_EQ(pad.inputX, 0) << "a pad that went away reads 0";
}

TEST(SingleAxisEngineInputDevice, ReadsOneAxisInvertedAndConverted) {
  InputRig rig(R"(
- name: InputDeviceManager
  components: [EngineInputAssistant: {}]
- name: Lift
  components:
    - SingleAxisEngineInputDevice:
        {deviceType: BuiltIn, axisName: MoveY, invertAxis: true,
         inputRangeConversion: ConvertToPositiveZeroToOne}
- name: Pedal
  components: [SingleAxisEngineInputDevice: {engineJoystickName: gamepad, axisName: MoveY}]
)");
  rig.Frames();
  auto& lift = *rig.scene["Lift"].GetComponent<SingleAxisEngineInputDevice>();
  EXPECT_TRUE(lift.isAvailable());
  // Asks for a gamepad and none is plugged in, whereas the built-in device above is available.
  EXPECT_FALSE(rig.scene["Pedal"].GetComponent<SingleAxisEngineInputDevice>()->isAvailable());
  rig.Key('s', true);
  rig.Frames();
  // Inversion comes after the raw value is stored: S reads -1, which is inverted to 1 and stays 1
  // in the converted range.
  EXPECT_EQ(lift.inputRaw, -1) << "the stored raw value is not inverted";
  EXPECT_EQ(lift.inputValue, 1);
  rig.Key('s', false);
  rig.Frames();
  // The released axis rests at 0, the low end of the converted range, although 0 is the middle of
  // the raw one.
  EXPECT_EQ(lift.inputValue, 0) << "full sensitivity decays at once";
}

TEST(DualToSingleAxisInputConverter, AmplifiesOnlyWhenInvertingAndCutsToZeroInTheDeadZone) {
  InputRig rig(R"(
- {name: Adhoc, components: [QLDualAxisInputDevice: {}]}
- name: Velocity
  components:
    - DualToSingleAxisInputConverter:
        {dualAxisInputDevice: /Adhoc, selectedAxis: Vertical, invertAxis: true,
         amplifyMultiplier: 2, deadZone: 0.05}
- name: Smooth
  components:
    - DualToSingleAxisInputConverter:
        {dualAxisInputDevice: /Adhoc, selectedAxis: Horizontal, amplifyMultiplier: 2,
         sensitivity: 0.5}
)");
  rig.Frames();
  auto& adhoc = *rig.scene["Adhoc"].GetComponent<QLDualAxisInputDevice>();
  auto& velocity = *rig.scene["Velocity"].GetComponent<DualToSingleAxisInputConverter>();
  auto& smooth = *rig.scene["Smooth"].GetComponent<DualToSingleAxisInputConverter>();
  struct Row {
    float source, output;
  };
  // The source is inverted and doubled, then held within -1 and 1: 0.3 gives -0.6, and 0.8 would
  // give -1.6 but stops at -1. Inside the dead zone the result is 0, and outside it nothing is
  // stretched, or 0.3 would not give exactly -0.6.
  for (Row row : {Row{0.3f, -0.6f}, Row{0.8f, -1}, Row{0.02f, 0}, Row{-0.3f, 0.6f}}) {
    adhoc.inputY = row.source;
    rig.Frames();
    EXPECT_FLOAT_EQ(velocity.inputValue, row.output) << row.source;
  }
  // One step at a sensitivity of 0.5 goes from 0 to half of 0.8. The multiplier of 2 is set here
  // too but has no effect.
  adhoc.inputX = 0.8f;
  rig.Frames();
  EXPECT_FLOAT_EQ(smooth.inputValue, 0.4f) << "no amplification without inversion";

  rig.scene["Adhoc"].SetActive(false);
  // The source is activated when the converter is enabled, so the converter has to go off and on
  // again after the source is switched off.
  rig.scene["Velocity"].SetActive(false);
  rig.scene["Velocity"].SetActive(true);
  EXPECT_TRUE(rig.scene["Adhoc"].active()) << "enabling a converter activates its source";
  EXPECT_FALSE(velocity.isAvailable()) << "the source is connected and absent";
}

TEST(QLKeyboardJoystick, RisesWhileHeldAndCentresEachAxisOnlyWhenAsked) {
  InputRig rig(R"(
- {name: Free, components: [QLKeyboardJoystick: {}]}
- {name: Centring, components: [QLKeyboardJoystick: {centerOnNoKeyPressed: true, deadZone: 0.3}]}
- {name: BuiltIn, components: [QLKeyboardJoystick: {deviceType: BuiltIn}]}
)");
  rig.Frames();
  auto& free = *rig.scene["Free"].GetComponent<QLKeyboardJoystick>();
  auto& centring = *rig.scene["Centring"].GetComponent<QLKeyboardJoystick>();
  EXPECT_FALSE(free.isAvailable()) << "a connected keyboard is never counted on";
  EXPECT_TRUE(rig.scene["BuiltIn"].GetComponent<QLKeyboardJoystick>()->isAvailable());

  rig.Key('d', true);
  rig.Key('w', true);
  // Half of the travel takes 0.15 s, so a held key brings the stick from the centre to the full 1
  // in 0.3 s.
  rig.Frames(9);  // 0.15 s
  EXPECT_NEAR(free.inputXRaw, 0.5f, 1e-5f);
  EXPECT_NEAR(free.inputX, 0.5f, 1e-5f);
  EXPECT_TRUE(free.isRecievingInput);
  rig.Key('a', true);
  rig.Frames(3);
  EXPECT_NEAR(free.inputXRaw, 0.5f, 1e-5f) << "opposite keys cancel";
  // Each frame takes away a thirtieth of what is left, so three frames bring 0.5 down to about
  // 0.452.
  EXPECT_NEAR(centring.inputXRaw, 0.5f * std::pow(1 - (1 / 60.0f) / 0.5f, 3.0f), 1e-5f)
      << "a centring axis that both keys push springs back";
  // W has now been held for 42 frames, or 0.7 s, more than twice what full travel needs.
  rig.Frames(30);
  EXPECT_EQ(free.inputYRaw, 1) << "clamped to inputClamp";

  rig.Key('a', false);
  rig.Key('d', false);
  rig.Frames();
  EXPECT_NEAR(free.inputXRaw, 0.5f, 1e-5f) << "without centring the stick stays";
  // After 34 frames of springing back the raw value is about 0.158, inside the dead zone of 0.3,
  // so the finished value is 0 while the raw one still moves.
  EXPECT_LT(centring.inputXRaw, 0.3f) << "springs back though W is still held";
  EXPECT_EQ(centring.inputX, 0) << "inside the dead zone";
  EXPECT_EQ(centring.inputYRaw, 1);

  rig.Key('w', false);
  rig.Key('s', true);
  rig.Frames();
  // Both movements happen in the same frame: 1/30 of springing back and 1/18 of key travel bring 1
  // down to about 0.911.
  EXPECT_NEAR(centring.inputYRaw, 1 - (1 / 60.0f) / 0.5f - (1 / 60.0f) / 0.3f, 1e-5f)
      << "pushed the other way, it springs back and rises towards the new side";
  rig.Key('s', false);
  rig.Frames();
  // Receiving input depends on the keys and not on the stick, which still stands at about 0.944
  // after its single step of 1/18.
  EXPECT_FALSE(free.isRecievingInput);
  EXPECT_NEAR(free.inputYRaw, 1 - (1 / 60.0f) / 0.3f, 1e-5f);
}

TEST(QLMouseJoystick, MapsThePointerAcrossTheViewWithTheAspectRatio) {
  struct Row {
    glm::vec2 pointer;
    bool aspect;
    glm::vec2 stick;
  };
  const glm::vec2 view{16, 9};
  // In a view of 16 by 9 the pointer at x 12 is halfway from the middle to the right edge. The
  // aspect ratio raises that 0.5 to about 0.889, and at the edge 1.78 is held to 1. The top of the
  // view is -1.
  for (Row row : {Row{{12, 4.5f}, true, {0.5f * 16 / 9, 0}}, Row{{16, 4.5f}, true, {1, 0}},
                  Row{{12, 4.5f}, false, {0.5f, 0}}, Row{{8, 4.5f}, true, {0, 0}},
                  Row{{8, 0}, true, {0, -1}}}) {
    const glm::vec3 stick = QLMouseJoystick::ToJoystickSpace(row.pointer, view, row.aspect);
    EXPECT_FLOAT_EQ(stick.x, row.stick.x) << row.pointer.x;
    EXPECT_FLOAT_EQ(stick.y, row.stick.y) << row.pointer.y;
  }
  // A view without size gives a centred stick instead of a division by zero.
  EXPECT_EQ(QLMouseJoystick::ToJoystickSpace({3, 3}, {0, 0}, true), glm::vec3(0));
}

TEST(QLMouseJoystick, RestsWhereItIsToldAndReachesARoundRim) {
  const glm::vec2 view{1600, 900};
  const glm::vec2 rest{0.5f, 0.75f};
  // The rest is a fraction of the view, here pixel 800, 675. The reach of 0.25 is a fraction of
  // the height on both axes, so full deflection lies 225 pixels away in any direction.
  const glm::vec3 on = QLMouseJoystick::ToJoystickSpace({800, 675}, view, true, rest, 0.25f);
  EXPECT_NEAR(glm::length(glm::vec2(on)), 0, 1e-5f) << "the pointer on the rest is no deflection";
  const glm::vec3 right =
      QLMouseJoystick::ToJoystickSpace({800 + 112.5f, 675}, view, true, rest, 0.25f);
  EXPECT_NEAR(right.x, 0.5f, 1e-5f) << "half the reach, an eighth of the height, to the right";
  // The offset is about 3.56 and -3 times the reach. It is shortened as a whole, keeping its
  // direction; limiting each axis by itself would leave a length of about 1.41.
  const glm::vec3 slant = QLMouseJoystick::ToJoystickSpace({1600, 0}, view, true, rest, 0.25f);
  EXPECT_NEAR(glm::length(glm::vec2(slant)), 1, 1e-5f) << "held to the rim";
  EXPECT_GT(slant.x, 0);
  EXPECT_LT(slant.y, 0);

  QLMouseJoystick mouse;
  mouse.deadZone = 0.1f;
  mouse.expo = 0.5f;
  EXPECT_EQ(mouse.Shaped({0.08f, 0}), glm::vec2(0)) << "inside the dead zone";
  // The dead zone is taken out first: (0.55 - 0.1) / 0.9 = 0.5. The expo then mixes that value
  // with its square, half and half, to give 0.375.
  EXPECT_NEAR(mouse.Shaped({0.55f, 0}).x, 0.5f * 0.5f + 0.5f * 0.25f, 1e-5f);
  EXPECT_NEAR(mouse.Shaped({0, -1}).y, -1, 1e-5f) << "the rim is full deflection";

  // Read backwards, the mapping puts the pointer where the stick gives what was asked.
  mouse.neutralPoint = rest;
  mouse.fullDeflection = 0.25f;
  mouse.inputClamp = 0.8f;
  // Each wish lies within the clamp of 0.8, the last one exactly on it. For 0.3 the way back is
  // 0.3 / 0.8 = 0.375, which the shaping gives at 0.55, so the pointer belongs 123.75 pixels to
  // the right of the rest.
  for (glm::vec2 wanted : {glm::vec2(0.3f, 0), glm::vec2(-0.2f, 0.5f), glm::vec2(0, -0.8f)}) {
    const glm::vec2 at = mouse.PointerFor(wanted, view);
    // PointerFor answers in fractions of the view, so its result is scaled to pixels before it is
    // mapped again.
    const glm::vec3 raw =
        QLMouseJoystick::ToJoystickSpace(at * view, view, true, rest, mouse.fullDeflection);
    const glm::vec2 got = mouse.Shaped(glm::vec2(raw)) * mouse.inputClamp;
    EXPECT_NEAR(got.x, wanted.x, 1e-4f);
    EXPECT_NEAR(got.y, wanted.y, 1e-4f);
  }
}

TEST(QLMouseJoystick, SteersWithThePointerInARunWithoutAWindow) {
  InputRig rig(R"(
name: Mouse
components: [QLMouseJoystick: {deviceType: BuiltIn, internalSensitivity: 1}]
)");
  QLMouseJoystick& mouse = *rig.scene["Mouse"].GetComponent<QLMouseJoystick>();
  rig.Frames();
  // Until a pointer event arrives the stick stays centred.
  EXPECT_EQ(mouse.inputX, 0);
  // Three quarters across the input's own view of 1280 x 720, on its middle line.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 960;
  motion.motion.y = 360;
  // The event waits in SDL's queue until the next frame reads it, so the stick can only be checked
  // after that frame.
  SDL_PushEvent(&motion);
  rig.Frames();
  EXPECT_TRUE(mouse.isRecievingInput);
  // The pointer is halfway from the middle to the right edge, a plain 0.5, so a larger value shows
  // that the width of the view is taken into account.
  EXPECT_GT(mouse.inputX, 0.5f);
  EXPECT_NEAR(mouse.inputY, 0, 1e-5f);
}

}  // namespace
}  // namespace game
