/*
 * Joins two one-axis sticks into one two-axis control. Enabling hands this control's input device
 * down to both halves, and each update then copies their values into inputX and inputY, where
 * readers of the base class find them.
 */
#include "game/player/touch/composite_ui_joystick.h"

#include "engine/scene/field_codec.h"
#include "game/player/touch/ui_single_axis_joystick.h"

namespace game {

void CompositeUIJoystick::UpdatePosition() {
  if (UISingleAxisJoystick* x = inputXSource.TryGet()) x->UpdatePosition();
  if (UISingleAxisJoystick* y = inputYSource.TryGet()) y->UpdatePosition();
}

void CompositeUIJoystick::OnEnable() {
  if (UISingleAxisJoystick* x = inputXSource.TryGet())
    x->connectedInputDevice = connectedInputDevice;
  if (UISingleAxisJoystick* y = inputYSource.TryGet())
    y->connectedInputDevice = connectedInputDevice;
}

void CompositeUIJoystick::Update() {
  // A half that is gone leaves its axis at the last value copied.
  if (const UISingleAxisJoystick* x = inputXSource.TryGet()) inputX = x->inputValue;
  if (const UISingleAxisJoystick* y = inputYSource.TryGet()) inputY = y->inputValue;
}

void CompositeUIJoystick::Describe(engine::Type<CompositeUIJoystick>& type) {
  type.Field("inputXSource", &CompositeUIJoystick::inputXSource)
      .Field("inputYSource", &CompositeUIJoystick::inputYSource);
}
REGISTER_COMPONENT(CompositeUIJoystick, DualAxisUIInputDevice);

}  // namespace game
