#pragma once

// The input device behind an on-screen touch stick: it creates the stick on the HUD like any
// device with a widget, and copies the stick's output once it has found it.

#include "engine/scene/ref.h"
#include "game/player/controls/ql_dual_axis_input_device.h"

namespace game {

class DualAxisUIInputDevice;

class OnScreenJoystick : public QLDualAxisInputDevice {
 public:
  engine::Ref<DualAxisUIInputDevice> _uiJoystick;

  void Initialize() override;
  /// Finds the stick on the widget once it exists.
  void AttemptBinding();

  static void Describe(engine::Type<OnScreenJoystick>& type);

 protected:
  void Update() override;
};

}  // namespace game
