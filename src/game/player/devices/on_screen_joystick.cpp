/*
 * Copies the output of an on-screen stick into this device each frame. Until a stick is bound,
 * Update tries to bind one instead and leaves the outputs alone, so the first copy comes one
 * update after the binding succeeds.
 */
#include "game/player/devices/on_screen_joystick.h"

#include "game/player/touch/dual_axis_ui_input_device.h"

namespace game {

void OnScreenJoystick::Initialize() {
  QLDualAxisInputDevice::Initialize();
  m_isAvailable = true;
}

void OnScreenJoystick::AttemptBinding() {
  engine::SceneObject* widget = guiWidgetInstance.TryGet();
  if (!widget) return;
  _uiJoystick = widget->GetComponent<DualAxisUIInputDevice>();
  m_isAvailable = true;
}

void OnScreenJoystick::Update() {
  const DualAxisUIInputDevice* stick = _uiJoystick.TryGet();
  if (!stick) {
    AttemptBinding();
    return;
  }
  inputX = stick->inputX;
  inputY = stick->inputY;
  isRecievingInput = stick->isRecievingInput;
}

void OnScreenJoystick::Describe(engine::Type<OnScreenJoystick>&) {}
REGISTER_COMPONENT(OnScreenJoystick, QLDualAxisInputDevice);

}  // namespace game
