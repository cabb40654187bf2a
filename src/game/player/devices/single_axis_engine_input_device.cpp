/*
 * Reads one engine axis into a smoothed single value. Enabling subscribes to device changes and
 * resolves the axis name at once; Update then reads that name while m_isAvailable is set. A
 * reading outside the dead zone is smoothed, inverted, converted and remapped in that order, and
 * one inside it lets the output decay towards zero.
 */
#include "game/player/devices/single_axis_engine_input_device.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "game/player/devices/engine_input_assistant.h"

namespace game {

float ConvertRange(ConversionMode mode, float value) {
  switch (mode) {
    case ConversionMode::DisregardNegative:
      return std::max(value, 0.0f);
    case ConversionMode::ConvertToPositiveZeroToOne:
      // Maps -1 to 0, 0 to 0.5 and 1 to 1, so a centred axis reads as half.
      return (value + 1) * 0.5f;
    case ConversionMode::NoConversion:
      break;
  }
  return value;
}

float RemapWithinActiveZone(float value, float deadZone) {
  const float magnitude = std::fabs(value);
  // For magnitudes up to 1 this also returns before a deadZone of 1 could divide by zero. With a
  // deadZone of 0.2, a value of 0.6 gives 0.4 / 0.8 = 0.5.
  if (magnitude <= deadZone) return 0;
  const float remapped = (magnitude - deadZone) / (1 - deadZone);
  return value >= 0 ? remapped : -remapped;
}

bool SingleAxisEngineInputDevice::isAvailable() {
  EngineInputAssistant* assistant = EngineInputAssistant::instance.TryGet();
  m_isAvailable = deviceType == DeviceType::BuiltIn ||
                  (assistant && assistant->JoystickAvailable(engineJoystickName));
  return m_isAvailable;
}

void SingleAxisEngineInputDevice::OnEnable() {
  QLSingleAxisInputDevice::OnEnable();
  if (invertAxisOnlyOnDevice) invertAxis = true;
  EngineInputAssistant::OnEngineInputDevicesChanged.Add(
      this, &SingleAxisEngineInputDevice::OnEngineInputDevicesChanged);
  // Called by hand once, so that availability and the axis name are settled without waiting for a
  // device change.
  OnEngineInputDevicesChanged();
}

void SingleAxisEngineInputDevice::OnDisable() {
  EngineInputAssistant::OnEngineInputDevicesChanged.Remove(
      this, &SingleAxisEngineInputDevice::OnEngineInputDevicesChanged);
}

void SingleAxisEngineInputDevice::OnEngineInputDevicesChanged() {
  EngineInputAssistant* assistant = EngineInputAssistant::instance.TryGet();
  if (deviceType == DeviceType::BuiltIn) {
    m_isAvailable = true;
    m_joystickAxisName = axisName;
  } else if (assistant && assistant->JoystickAvailable(engineJoystickName)) {
    m_isAvailable = true;
    m_joystickAxisName = assistant->GetAxisForJoystick(axisName, engineJoystickName);
  } else {
    m_isAvailable = false;
  }
}

void SingleAxisEngineInputDevice::Update() {
  if (!m_isAvailable) return;
  const float a = engine::Input::Exists() ? engine::Input::Get().GetAxis(m_joystickAxisName) : 0;
  const float s = std::clamp(m_sensitivity, 0.0f, 1.0f);
  if (std::fabs(a) > deadZone) {
    // Smoothing works on the reading before inversion and conversion: with s at 0.5, a steady
    // reading of 0.8 takes inputRaw from 0 to 0.4, then to 0.6.
    inputRaw += (a - inputRaw) * s;
    float v = invertAxis ? -inputRaw : inputRaw;
    v = ConvertRange(inputRangeConversion, v);
    if (remapInputToActiveRange) v = RemapWithinActiveZone(v, deadZone);
    inputValue = v;
  } else {
    inputValue += (0 - inputValue) * s;
    // The next push starts smoothing from 0 instead of from the last held reading.
    inputRaw = 0;
  }
  isRecievingInput = enabled();
}

void SingleAxisEngineInputDevice::Describe(engine::Type<SingleAxisEngineInputDevice>& type) {
  type.Field("engineJoystickName", &SingleAxisEngineInputDevice::engineJoystickName)
      .Field("axisName", &SingleAxisEngineInputDevice::axisName)
      .Field("invertAxis", &SingleAxisEngineInputDevice::invertAxis)
      .Field("invertAxisOnlyOnDevice", &SingleAxisEngineInputDevice::invertAxisOnlyOnDevice)
      .Field("inputRangeConversion", &SingleAxisEngineInputDevice::inputRangeConversion);
}
REGISTER_COMPONENT(SingleAxisEngineInputDevice, QLSingleAxisInputDevice);

}  // namespace game
