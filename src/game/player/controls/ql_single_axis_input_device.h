/*
 * Holds the output, tuning values and widget references of a one-axis device, whose widget is made
 * from guiWidgetPrefab into guiWidget after the device is enabled.
 */
#pragma once

// A one-axis input device: the vertical velocity. `inputValue` is what the controllers read.

#include <string>

#include "engine/scene/ref.h"
#include "game/player/controls/ql_input_device_base_class.h"

namespace game {

class QLSingleAxisInputDevice : public QLInputDeviceBaseClass {
 public:
  float inputValue = 0;
  // ResetInputDevice leaves this as it is and zeroes inputValue alone.
  float inputRaw = 0;
  engine::Ref<engine::SceneObject> guiWidget;
  std::string deviceID;
  float inputClamp = 1;
  bool alwaysCalibrateBeforeUse = false;
  float deadZone = 0;
  bool remapInputToActiveRange = false;
  engine::Ref<engine::SceneObject> guiWidgetPrefab;
  float m_sensitivity = 1;
  // Turns true on enabling, or when the widget routine ends if there is a prefab; disabling does
  // not clear it.
  bool m_isReady = false;

  float sensitivity() const { return m_sensitivity; }
  void SetSensitivity(float value) { m_sensitivity = value; }

  void ResetInputDevice() override;

  static void Describe(engine::Type<QLSingleAxisInputDevice>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
