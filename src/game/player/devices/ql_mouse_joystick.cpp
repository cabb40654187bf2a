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
                                           bool aspectRatioCorrection, glm::vec2 neutral,
                                           float reach) {
  if (size.x <= 0 || size.y <= 0 || reach <= 0) return glm::vec3(0);
  const glm::vec2 v = pointer / size;  // the viewport point, 0..1
  glm::vec2 stick = (v - neutral) / reach;
  if (aspectRatioCorrection) stick.x *= size.x / size.y;
  // A round reach, as a stick's: pushed past it on a slant, both axes keep their share.
  const float length = glm::length(stick);
  if (length > 1) stick /= length;
  // The pointer lies on the view itself, so its depth in the viewport is 0.
  return {stick.x, stick.y, 0.0f};
}

glm::vec2 QLMouseJoystick::Shaped(glm::vec2 deflection) const {
  const float length = glm::length(deflection);
  if (length <= deadZone || length <= 0) return glm::vec2(0);
  const float beyond = deadZone < 1 ? (length - deadZone) / (1 - deadZone) : 0.0f;
  const float e = std::clamp(expo, 0.0f, 1.0f);
  const float answer = (1 - e) * beyond + e * beyond * beyond;
  return deflection * (answer / length);
}

glm::vec2 QLMouseJoystick::PointerFor(glm::vec2 output, glm::vec2 size) const {
  const float limit = std::clamp(inputClamp, 0.0f, 1.0f);
  const float length = glm::length(output);
  if (length <= 0 || limit <= 0 || size.x <= 0 || size.y <= 0) return neutralPoint;
  const float answer = std::min(length / limit, 1.0f);
  const float e = std::clamp(expo, 0.0f, 1.0f);
  // (1 - e) b + e b² = answer, for b in 0..1.
  const float beyond =
      e > 0 ? (-(1 - e) + std::sqrt((1 - e) * (1 - e) + 4 * e * answer)) / (2 * e) : answer;
  const float dead = std::clamp(deadZone, 0.0f, 1.0f);
  glm::vec2 raw = output / length * (dead + beyond * (1 - dead));
  if (aspectRatioCorrection) raw.x *= size.y / size.x;
  return neutralPoint + raw * fullDeflection;
}

glm::vec3 QLMouseJoystick::ConvertMouseToJoystickSpace() const {
  // Without a window (a run that draws nothing) the pointer lies on the input's own view.
  if (!engine::Input::Exists()) return glm::vec3(0);
  const engine::Input& input = engine::Input::Get();
  const glm::vec3 raw = ToJoystickSpace(input.mousePosition(), input.viewPixels(),
                                        aspectRatioCorrection, neutralPoint, fullDeflection);
  const glm::vec2 shaped = Shaped(glm::vec2(raw));
  return {shaped.x, shaped.y, raw.z};
}

float QLMouseJoystick::FrameRateCompensation() const { return engine::Time::frameTime() / 60; }

void QLMouseJoystick::Calibrate() {
  PlacePointerOnRest();
  prevMouse = ConvertMouseToJoystickSpace();
  inputX = 0;
  inputY = 0;
}

void QLMouseJoystick::PlacePointerOnRest() {
  if (!engine::Input::Exists()) return;
  engine::Input::Get().SetMouseRest(neutralPoint);
  engine::Input::Get().CentreMouse();
  placed_ = neutralPoint;
}

void QLMouseJoystick::OnEnable() {
  // The base's step makes and shows the widget that draws this stick.
  QLDualAxisInputDevice::OnEnable();
  prevMouse = ConvertMouseToJoystickSpace();
}

void QLMouseJoystick::OnDisable() { QLDualAxisInputDevice::OnDisable(); }

void QLMouseJoystick::Update() {
  // A confined mouse goes back to the stick's rest when the window takes focus again.
  if (engine::Input::Exists()) {
    const engine::Input& input = engine::Input::Get();
    engine::Input::Get().SetMouseRest(neutralPoint);
    // Put on the rest before the HUD had told where the rest is, an untouched pointer follows
    // the rest there; once the player moves it, it is theirs.
    const glm::vec2 view = input.viewPixels();
    if (placed_ && view.x > 0 && view.y > 0) {
      const glm::vec2 at = input.mousePosition() / view;
      if (glm::distance(at, *placed_) > 1.5f / view.y)
        placed_.reset();
      else if (glm::distance(neutralPoint, *placed_) > 0.5f / view.y)
        PlacePointerOnRest();
    }
  }
  const glm::vec3 p = ConvertMouseToJoystickSpace();
  isRecievingInput = p != prevMouse;
  inputXRaw += p.x * FrameRateCompensation();
  inputYRaw += p.y * FrameRateCompensation();
  const float f = std::clamp(m_sensitivity * m_sensitivity * internalSensitivity, 0.0f, 1.0f);
  // Full deflection gives `inputClamp`: the mouse may be authored to turn less hard than a pad.
  const float limit = std::clamp(inputClamp, 0.0f, 1.0f);
  inputX = std::clamp(inputX + (p.x * limit - inputX) * f, -limit, limit);
  inputY = std::clamp(inputY + (p.y * limit - inputY) * f, -limit, limit);
  prevMouse = p;
}

void QLMouseJoystick::Describe(engine::Type<QLMouseJoystick>& type) {
  type.Field("aspectRatioCorrection", &QLMouseJoystick::aspectRatioCorrection)
      .Field("internalSensitivity", &QLMouseJoystick::internalSensitivity)
      .Field("neutralPoint", &QLMouseJoystick::neutralPoint, "viewport point, 0..1")
      .Field("fullDeflection", &QLMouseJoystick::fullDeflection, "share of the view's height")
      .Field("expo", &QLMouseJoystick::expo, "share, 0..1");
}
REGISTER_COMPONENT(QLMouseJoystick, QLDualAxisInputDevice);

}  // namespace game
