#pragma once

// A two-axis device read from two named engine axes of a game pad (or the keyboard, whose
// joystick name is "keyboard and mouse"). It maps the axis names to the first joystick whose
// name contains `engineJoystickName`, and reads them with a dead zone, exponential smoothing
// by `sensitivity`, optional remapping of the active range and inversion.

#include <string>

#include "engine/scene/routine.h"
#include "game/player/controls/ql_dual_axis_input_device.h"

namespace game {

class DualAxisEngineInputDevice : public QLDualAxisInputDevice {
 public:
  std::string engineJoystickName;
  std::string xAxisName;
  std::string yAxisName;
  bool invertXAxis = false;
  bool invertYAxis = false;
  bool invertYAxisOnlyOnDevice = false;
  std::string m_joystickXAxisName;
  std::string m_joystickYAxisName;
  bool m_x_axisEnabled = false;
  bool m_y_axisEnabled = false;
  bool m_initialized = false;

  /// Asks the input assistant whether the named pad is connected; a missing assistant is no.
  bool isAvailable() override;
  void OnEngineInputDevicesChanged();
  /// 0 inside the dead zone, else the rest of the range stretched to 0..1, keeping the sign.
  float RemapRangeWithinActiveZone(float value) const;

  static void Describe(engine::Type<DualAxisEngineInputDevice>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// One frame's reading of both axes.
  void ReadAxes();

 private:
  engine::Routine WaitForInputAssistant();
  void ReadAxis(const std::string& name, float& raw, float& output, bool invert) const;
};

}  // namespace game
