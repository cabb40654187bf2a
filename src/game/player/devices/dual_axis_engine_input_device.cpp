/*
 * Turns two named joystick axes into smoothed stick values. Enabling subscribes to the assistant's
 * change event and starts a routine that waits for the assistant, resolves the axis names and only
 * then sets m_initialized; later change events resolve the names again. ReadAxes does nothing
 * until that flag and the cached availability are both set, then feeds each enabled axis through
 * ReadAxis.
 */
#include "game/player/devices/dual_axis_engine_input_device.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "game/player/devices/engine_input_assistant.h"
#include "game/player/devices/single_axis_engine_input_device.h"

namespace game {

bool DualAxisEngineInputDevice::isAvailable() {
  m_isAvailable = false;
  if (EngineInputAssistant* assistant = EngineInputAssistant::instance.TryGet())
    m_isAvailable = assistant->JoystickAvailable(engineJoystickName);
  return m_isAvailable;
}

void DualAxisEngineInputDevice::OnEnable() {
  QLDualAxisInputDevice::OnEnable();
  if (invertYAxisOnlyOnDevice) invertYAxis = true;
  EngineInputAssistant::OnEngineInputDevicesChanged.Add(
      this, &DualAxisEngineInputDevice::OnEngineInputDevicesChanged);
  StartRoutine(WaitForInputAssistant());
}

void DualAxisEngineInputDevice::OnDisable() {
  // Pairs with the Add in OnEnable, so that the static event does not go on calling a disabled
  // device.
  EngineInputAssistant::OnEngineInputDevicesChanged.Remove(
      this, &DualAxisEngineInputDevice::OnEngineInputDevicesChanged);
}

engine::Routine DualAxisEngineInputDevice::WaitForInputAssistant() {
  co_await engine::Until([] {
    EngineInputAssistant* assistant = EngineInputAssistant::instance.TryGet();
    return assistant && assistant->IsReady();
  });
  // The change event may have been raised before this device subscribed, so the names are resolved
  // once by hand.
  OnEngineInputDevicesChanged();
  m_initialized = true;
}

void DualAxisEngineInputDevice::OnEngineInputDevicesChanged() {
  if (!isAvailable()) {
    m_isAvailable = false;
    return;
  }
  // isAvailable has just found the pad through this same instance, so it can be dereferenced
  // without another check.
  EngineInputAssistant& assistant = *EngineInputAssistant::instance;
  if (!xAxisName.empty()) {
    m_x_axisEnabled = true;
    m_joystickXAxisName = assistant.GetAxisForJoystick(xAxisName, engineJoystickName);
  }
  if (!yAxisName.empty()) {
    m_y_axisEnabled = true;
    m_joystickYAxisName = assistant.GetAxisForJoystick(yAxisName, engineJoystickName);
  }
}

float DualAxisEngineInputDevice::RemapRangeWithinActiveZone(float value) const {
  return RemapWithinActiveZone(value, deadZone);
}

void DualAxisEngineInputDevice::ReadAxis(const std::string& name, float& raw, float& output,
                                         bool invert) const {
  const float a = engine::Input::Exists() ? engine::Input::Get().GetAxis(name) : 0.0f;
  const float s = std::clamp(m_sensitivity, 0.0f, 1.0f);
  // The test uses the fresh reading, not the smoothed one. With a dead zone of 0.2, sensitivity
  // 0.5 and a steady 0.8, raw goes from 0 to 0.4 and 0.6, which remapping turns into 0.25 and 0.5.
  if (std::fabs(a) > deadZone) {
    raw += (a - raw) * s;
    const float v = remapInputToActiveRange ? RemapRangeWithinActiveZone(raw) : raw;
    output = invert ? -v : v;
  } else {
    // Back inside the dead zone the output eases towards 0 while raw drops at once, so the next
    // push is smoothed from 0 again.
    output += (0 - output) * s;
    raw = 0;
  }
}

void DualAxisEngineInputDevice::ReadAxes() {
  if (!m_initialized || !m_isAvailable) return;
  if (m_x_axisEnabled) ReadAxis(m_joystickXAxisName, inputXRaw, inputX, invertXAxis);
  if (m_y_axisEnabled) ReadAxis(m_joystickYAxisName, inputYRaw, inputY, invertYAxis);
  isRecievingInput = enabled();
}

void DualAxisEngineInputDevice::Update() { ReadAxes(); }

void DualAxisEngineInputDevice::Describe(engine::Type<DualAxisEngineInputDevice>& type) {
  type.Field("engineJoystickName", &DualAxisEngineInputDevice::engineJoystickName)
      .Field("xAxisName", &DualAxisEngineInputDevice::xAxisName)
      .Field("yAxisName", &DualAxisEngineInputDevice::yAxisName)
      .Field("invertXAxis", &DualAxisEngineInputDevice::invertXAxis)
      .Field("invertYAxis", &DualAxisEngineInputDevice::invertYAxis)
      .Field("invertYAxisOnlyOnDevice", &DualAxisEngineInputDevice::invertYAxisOnlyOnDevice);
}
REGISTER_COMPONENT(DualAxisEngineInputDevice, QLDualAxisInputDevice);

}  // namespace game
