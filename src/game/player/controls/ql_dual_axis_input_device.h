#pragma once

// A two-axis input device: the aim and "adhoc" sticks. `inputX` and `inputY`, nominally -1..1,
// are what the flight controllers read; the raw values are each device's own intermediate state.
// A device may own an on-screen widget, shown exactly while the device is active.

#include <string>

#include "engine/scene/ref.h"
#include "game/player/controls/ql_input_device_base_class.h"

namespace game {

class QLDualAxisInputDevice : public QLInputDeviceBaseClass {
 public:
  float inputX = 0;
  float inputY = 0;
  float inputXRaw = 0;
  float inputYRaw = 0;
  engine::Ref<engine::SceneObject> guiWidgetInstance;
  std::string deviceID;
  float inputClamp = 1;
  bool alwaysCalibrateBeforeUse = false;
  float deadZone = 0;
  bool remapInputToActiveRange = false;
  engine::Ref<engine::SceneObject> guiWidgetPrefab;
  float m_sensitivity = 1;
  bool m_isReady = false;

  float sensitivity() const { return m_sensitivity; }
  void SetSensitivity(float value) { m_sensitivity = value; }

  /// Zeroes the outputs; the raw values are left to the device.
  void ResetInputDevice() override;
  virtual void Calibrate() {}

  static void Describe(engine::Type<QLDualAxisInputDevice>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
