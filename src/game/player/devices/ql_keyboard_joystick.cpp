#include "game/player/devices/ql_keyboard_joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {
namespace {

float Held(int key) {
  return engine::Input::Exists() && engine::Input::Get().GetKey(key) ? 1.0f : 0.0f;
}

}  // namespace

bool QLKeyboardJoystick::isAvailable() {
  // A keyboard built into the machine is always there; any other is never counted on.
  m_isAvailable = deviceType == DeviceType::BuiltIn;
  return m_isAvailable;
}

bool QLKeyboardJoystick::IsAnyKeyPressed() const {
  return Held(xPos) + Held(xNeg) + Held(yPos) + Held(yNeg) > 0;
}

void QLKeyboardJoystick::Update() {
  isRecievingInput = IsAnyKeyPressed();
  const float dt = engine::Time::frameTime();
  const float rise = dt / inputRiseTime * std::clamp(m_sensitivity, 0.0f, 1.0f);
  const float pushX = Held(xPos) - Held(xNeg);
  const float pushY = Held(yPos) - Held(yNeg);
  if (centerOnNoKeyPressed) {
    // Each axis on its own: one let go, or pushed the other way, springs back at once, so a
    // turn ends when its key is released even while another key is still held.
    const float fallback = std::clamp(dt / inputFallbackTime, 0.0f, 1.0f);
    auto settle = [&](float& raw, float push) {
      if (push == 0 || push * raw < 0) raw += (0 - raw) * fallback;
      raw += rise * push;
    };
    settle(inputXRaw, pushX);
    settle(inputYRaw, pushY);
  } else if (isRecievingInput) {
    inputXRaw += rise * pushX;
    inputYRaw += rise * pushY;
  }
  inputXRaw = std::clamp(inputXRaw, -inputClamp, inputClamp);
  inputYRaw = std::clamp(inputYRaw, -inputClamp, inputClamp);
  inputX = std::fabs(inputXRaw) > deadZone ? inputXRaw : 0;
  inputY = std::fabs(inputYRaw) > deadZone ? inputYRaw : 0;
}

void QLKeyboardJoystick::Describe(engine::Type<QLKeyboardJoystick>& type) {
  type.Field("centerOnNoKeyPressed", &QLKeyboardJoystick::centerOnNoKeyPressed)
      .Field("inputFallbackTime", &QLKeyboardJoystick::inputFallbackTime, "seconds")
      .Field("inputRiseTime", &QLKeyboardJoystick::inputRiseTime, "seconds")
      .Field("xPos", &QLKeyboardJoystick::xPos, "key code")
      .Field("xNeg", &QLKeyboardJoystick::xNeg, "key code")
      .Field("yPos", &QLKeyboardJoystick::yPos, "key code")
      .Field("yNeg", &QLKeyboardJoystick::yNeg, "key code");
}
REGISTER_COMPONENT(QLKeyboardJoystick, QLDualAxisInputDevice);

}  // namespace game
