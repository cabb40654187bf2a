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
  m_isAvailable = false;
  return false;
}

bool QLKeyboardJoystick::IsAnyKeyPressed() const {
  return Held(xPos) + Held(xNeg) + Held(yPos) + Held(yNeg) > 0;
}

void QLKeyboardJoystick::Update() {
  isRecievingInput = IsAnyKeyPressed();
  const float dt = engine::Time::frameTime();
  if (isRecievingInput) {
    const float s = std::clamp(m_sensitivity, 0.0f, 1.0f);
    inputXRaw += dt / inputRiseTime * (Held(xPos) - Held(xNeg)) * s;
    inputYRaw += dt / inputRiseTime * (Held(yPos) - Held(yNeg)) * s;
    inputXRaw = std::clamp(inputXRaw, -inputClamp, inputClamp);
    inputYRaw = std::clamp(inputYRaw, -inputClamp, inputClamp);
  } else if (centerOnNoKeyPressed) {
    inputXRaw += (0 - inputXRaw) * std::clamp(dt / inputFallbackTime, 0.0f, 1.0f);
    inputYRaw += (0 - inputYRaw) * 0.1f;
  }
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
