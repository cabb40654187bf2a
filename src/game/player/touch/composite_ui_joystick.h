#pragma once

// A two-axis on-screen control made of two one-axis sticks: one gives x, the other y.

#include "engine/scene/ref.h"
#include "game/player/touch/dual_axis_ui_input_device.h"

namespace game {

class UISingleAxisJoystick;

class CompositeUIJoystick : public DualAxisUIInputDevice {
 public:
  engine::Ref<UISingleAxisJoystick> inputXSource;
  engine::Ref<UISingleAxisJoystick> inputYSource;

  void UpdatePosition() override;

  static void Describe(engine::Type<CompositeUIJoystick>& type);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
