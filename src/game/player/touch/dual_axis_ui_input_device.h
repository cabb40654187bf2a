#pragma once

// An on-screen two-axis control: what the on-screen stick device reads.

#include "game/player/controls/ql_input_device_gui.h"

namespace game {

class DualAxisUIInputDevice : public QLInputDeviceGUI {
 public:
  float inputX = 0;
  float inputY = 0;

  static void Describe(engine::Type<DualAxisUIInputDevice>& type);
};

/// An on-screen one-axis control: a slider-like stick.
class SingleAxisUIInputDevice : public QLInputDeviceGUI {
 public:
  float inputValue = 0;

  static void Describe(engine::Type<SingleAxisUIInputDevice>& type);
};

}  // namespace game
