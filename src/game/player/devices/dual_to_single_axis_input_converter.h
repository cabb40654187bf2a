#pragma once

// A one-axis device made from one axis of a two-axis device: the vertical velocity from the
// adhoc stick. Its output inside the dead zone is 0 at once; outside it follows the source,
// smoothed by `sensitivity`. Amplification only applies together with inversion.

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/controls/ql_single_axis_input_device.h"
#include "game/player/devices/single_axis_engine_input_device.h"

namespace game {

enum class SelectedAxis { Horizontal = 0, Vertical = 1 };
ENUM_NAMES(SelectedAxis, Horizontal, Vertical);

class DualToSingleAxisInputConverter : public QLSingleAxisInputDevice {
 public:
  engine::Ref<QLDualAxisInputDevice> dualAxisInputDevice;
  SelectedAxis selectedAxis = SelectedAxis::Horizontal;
  bool useRawInput = false;
  float amplifyMultiplier = 1;
  bool invertAxis = false;
  ConversionMode inputRangeConversion = ConversionMode::NoConversion;
  float m_rawInputValue = 0;
  float m_prevInputValue = 0;

  /// The source's availability; without a source, not available.
  bool isAvailable() override;

  static void Describe(engine::Type<DualToSingleAxisInputConverter>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override {}
  void Update() override;
};

}  // namespace game
