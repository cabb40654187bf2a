/*
 * Checks how sliders running from 0 to 1 map onto the sensitivity range of a control scheme and
 * what they store when moved. The range comes from the slider's own scheme, but the key it stores
 * under names the selected one, so a pad slider writes to a keyboard key here. The constructor
 * sets the schemes' values before the first ticks, in which the sliders take their places.
 */
#include "game/frontend/controls/sensitivity_slider.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_slider.h"
#include "menu_rig.h"

namespace game {
namespace {

// A slider of `scheme` for one device, authored at `at`.
std::string Slider(const char* name, const char* scheme, const char* type, float at,
                   const char* range = "") {
  // The text in `range` lands inside the component's braces right after the type, so it has to
  // begin with a comma.
  return std::string("  - name: ") + name +
         "\n    components: [UISlider: {value: " + std::to_string(at) +
         "}, SensitivitySlider: {controlSchemeId: " + scheme + ", sensitivityType: " + type +
         range + "}]\n";
}

// Sliders of the keyboard's aim and second device, of a pad whose aim range is a single value and
// whose second device is set below its range, and of the flight controller; the keyboard is the
// selected scheme. Each starts where its scheme's value puts it, but the pad's second one.
class SensitivitySliderTest : public ::testing::Test {
 protected:
  SensitivitySliderTest() {
    ControlScheme& keys = scheme("KeyboardMouse");  // aim 0.5 to 0.75
    // 0.625 lies halfway between 0.5 and 0.75, which puts the slider at 0.5.
    keys.aimSensitivity = 0.625f;
    keys.minAdhocSensitivity = 0.25f;
    keys.maxAdhocSensitivty = 0.75f;
    keys.adhocSensitivity = 0.5f;
    ControlScheme& pad = scheme("Pad");
    pad.minAimSensitivity = pad.maxAimSensitivty = pad.aimSensitivity = 0.6f;
    pad.minAdhocSensitivity = 0.5f;
    pad.maxAdhocSensitivty = 0.75f;
    // Below the minimum of 0.5, so the slider is held at 0 and not at a negative place.
    pad.adhocSensitivity = 0.3f;
    rig.controls().selectedControlScheme = keys;
    rig.controls().currentVehicleControllerSensitivity = 0.5f;
    rig.scene.RunTicks(2);
  }
  ControlScheme& scheme(const char* name) {
    return *rig.scene[std::string("ControlManager/") + name].GetComponent<ControlScheme>();
  }
  engine::UISlider& slider(const char* name) {
    return *rig.scene[std::string("Menu/") + name].GetComponent<engine::UISlider>();
  }
  std::string stored(const char* key) { return rig.players().GetPlayerSettingsForKey(key); }

  // Low is authored at 1 although its value puts it at 0, so starting up really moves it.
  MenuRig rig{"name: Sliders\nchildren:\n" + Slider("Aim", "KeyboardMouse", "Aim", 0.5f) +
              Slider("Adhoc", "KeyboardMouse", "Adhoc", 0.5f) +
              Slider("Flat", "XboxController", "Aim", 0) +
              Slider("Low", "XboxController", "Adhoc", 1) +
              Slider("Flight", "KeyboardMouse", "Controller", 0.5f,
                     ", _minSensitivty: 0.25, _maxSensitivity: 0.75") +
              Slider("Unbound", "AcceleratorAim", "Aim", 0.5f)};
};

TEST_F(SensitivitySliderTest, ShowsEachValueWithinItsSchemesRange) {
  EXPECT_EQ(slider("Aim").value(), 0.5f);
  EXPECT_EQ(slider("Adhoc").value(), 0.5f);
  // Minimum and maximum are both 0.6, so the place cannot be had by dividing by the width of the
  // range, which is zero.
  EXPECT_EQ(slider("Flat").value(), 0.0f) << "a range of one value";
  EXPECT_EQ(slider("Low").value(), 0.0f);
  EXPECT_EQ(stored("C_S_ADHOC_KeyboardMouse"), "0.5") << "moving to it stored the minimum";
  EXPECT_EQ(slider("Flight").value(), 0.5f) << "the flight controller's own value";
}

TEST_F(SensitivitySliderTest, EachDeviceStoresUnderItsOwnKeyForTheSelectedScheme) {
  // The ends of the slider give the ends of the ranges: 1 is the aim's 0.75 and 0 the second
  // device's 0.25.
  slider("Aim").SetValue(1);
  slider("Adhoc").SetValue(0);
  EXPECT_EQ(stored("C_S_AIM_KeyboardMouse"), "0.75");
  EXPECT_EQ(stored("C_S_ADHOC_KeyboardMouse"), "0.25");

  slider("Flat").SetValue(0.7f);
  EXPECT_EQ(stored("C_S_AIM_KeyboardMouse"), "0.6") << "the single value, wherever it is moved";

  slider("Flight").SetValue(1);
  // The flight controller's key has no device part, and its value goes to the manager as well as
  // to the store.
  EXPECT_EQ(stored("C_S_KeyboardMouse"), "0.75");
  EXPECT_EQ(rig.controls().currentVehicleControllerSensitivity, 0.75f);
}

TEST_F(SensitivitySliderTest, FollowsTheSchemesValueAndASliderOfNoSchemeStoresNothing) {
  scheme("KeyboardMouse").aimSensitivity = 0.6f;
  auto* aim = rig.scene["Menu/Aim"].GetComponent<SensitivitySlider>();
  aim->UpdateSliderWithCurrentValues();
  // (0.6 - 0.5) / (0.75 - 0.5) = 0.4, compared with a tolerance because of float rounding.
  EXPECT_NEAR(slider("Aim").value(), 0.4f, 1e-5f);
  EXPECT_EQ(stored("C_S_AIM_KeyboardMouse"), "0.6");

  // Both places differ from the one before, so each call is a real move that could have stored
  // something.
  slider("Unbound").SetValue(1);
  slider("Unbound").SetValue(0);
  EXPECT_EQ(stored("C_S_AIM_KeyboardMouse"), "0.6") << "no scheme of its own, so nothing stored";
  EXPECT_EQ(slider("Unbound").value(), 0.0f) << "though the slider itself moves";
}

}  // namespace
}  // namespace game
