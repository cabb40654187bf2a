#pragma once

// A pad stick whose values other code writes: it keeps the availability and axis mapping of
// an engine-axis device but never reads the axes itself.

#include "game/player/devices/dual_axis_engine_input_device.h"

namespace game {

class CompositeDualAxisInputDevice : public DualAxisEngineInputDevice {
 protected:
  void Update() override {}
};

}  // namespace game
