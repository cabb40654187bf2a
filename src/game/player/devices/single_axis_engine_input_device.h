#pragma once

// A one-axis device read from one named engine axis, with the same dead zone, smoothing and
// remapping as the two-axis pad device, and a choice of how negative values are taken.

#include <string>

#include "engine/scene/enum.h"
#include "game/player/controls/ql_single_axis_input_device.h"

namespace game {

/// How a one-axis device takes its -1..1 reading.
enum class ConversionMode {
  NoConversion = 0,
  DisregardNegative = 1,
  ConvertToPositiveZeroToOne = 2
};
ENUM_NAMES(ConversionMode, NoConversion, DisregardNegative, ConvertToPositiveZeroToOne);

/// Applies a conversion mode to one value.
float ConvertRange(ConversionMode mode, float value);
/// 0 at or inside `deadZone`, else the rest of the range stretched to 0..1, keeping the sign.
float RemapWithinActiveZone(float value, float deadZone);

class SingleAxisEngineInputDevice : public QLSingleAxisInputDevice {
 public:
  using ConversionMode = game::ConversionMode;

  std::string engineJoystickName;
  std::string axisName;
  bool invertAxis = false;
  bool invertAxisOnlyOnDevice = false;
  ConversionMode inputRangeConversion = ConversionMode::NoConversion;
  std::string m_joystickAxisName;

  bool isAvailable() override;
  void OnEngineInputDevicesChanged();

  static void Describe(engine::Type<SingleAxisEngineInputDevice>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
