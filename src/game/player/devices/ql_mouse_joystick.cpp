#include "game/player/devices/ql_mouse_joystick.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

bool QLMouseJoystick::isAvailable() {
  m_isAvailable = engine::Input::Exists() && engine::Input::Get().mousePresent();
  return m_isAvailable;
}

glm::vec3 QLMouseJoystick::ToJoystickSpace(glm::vec2 pointer, glm::vec2 size,
                                           bool aspectRatioCorrection) {
  if (size.x <= 0 || size.y <= 0) return glm::vec3(0);
  const glm::vec2 v = pointer / size;  // the viewport point, 0..1
  float x = (v.x - 0.5f) * 2;
  if (aspectRatioCorrection) x *= size.x / size.y;
  // The pointer lies on the view itself, so its depth in the viewport is 0.
  return {std::clamp(x, -1.0f, 1.0f), std::clamp((v.y - 0.5f) * 2, -1.0f, 1.0f), 0.0f};
}

glm::vec3 QLMouseJoystick::ConvertMouseToJoystickSpace() const {
  // Without a window (a run that draws nothing) the pointer lies on the input's own view.
  if (!engine::Input::Exists()) return glm::vec3(0);
  const engine::Input& input = engine::Input::Get();
  return ToJoystickSpace(input.mousePosition(), input.viewPixels(), aspectRatioCorrection);
}

float QLMouseJoystick::FrameRateCompensation() const { return engine::Time::frameTime() / 60; }

void QLMouseJoystick::Calibrate() {
  if (engine::Input::Exists()) engine::Input::Get().CentreMouse();
  prevMouse = ConvertMouseToJoystickSpace();
  inputX = 0;
  inputY = 0;
}

void QLMouseJoystick::OnEnable() { prevMouse = ConvertMouseToJoystickSpace(); }

void QLMouseJoystick::Update() {
  const glm::vec3 p = ConvertMouseToJoystickSpace();
  isRecievingInput = p != prevMouse;
  inputXRaw += p.x * FrameRateCompensation();
  inputYRaw += p.y * FrameRateCompensation();
  const float f = std::clamp(m_sensitivity * m_sensitivity * internalSensitivity, 0.0f, 1.0f);
  inputX = std::clamp(inputX + (p.x - inputX) * f, -1.0f, 1.0f);
  inputY = std::clamp(inputY + (p.y - inputY) * f, -1.0f, 1.0f);
  prevMouse = p;
}

void QLMouseJoystick::Describe(engine::Type<QLMouseJoystick>& type) {
  type.Field("aspectRatioCorrection", &QLMouseJoystick::aspectRatioCorrection)
      .Field("internalSensitivity", &QLMouseJoystick::internalSensitivity);
}
REGISTER_COMPONENT(QLMouseJoystick, QLDualAxisInputDevice);

}  // namespace game
