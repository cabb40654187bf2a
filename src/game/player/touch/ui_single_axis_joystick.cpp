/*
 * Turns touches on a one-direction stick into a single number, `inputValue`. OnPress settles the
 * centre for the touch, OnDrag measures the finger from that centre and stores the thumb's offset
 * in `position`, and Update copies the component along `direction` into `inputValue`. Letting go
 * runs ResetJoystick, which zeroes both.
 */
#include "game/player/touch/ui_single_axis_joystick.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/value.h"
#include "engine/storage/log.h"
#include "engine/widgets/widget.h"
#include "game/player/controls/ql_input_device_base_class.h"
#include "game/player/touch/touch_point.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void UISingleAxisJoystick::OnCreate() {
  // Changes the field itself, once per created object: an authored 40 is 80 from here on.
  if (restrictToPositiveInput) length *= 2;
  userInitTouchPos = glm::vec3(0);
  onScreenX = object().position().x;
}

void UISingleAxisJoystick::OnEnable() {
  // The axis locks follow `direction` and are worked out at each enable: Vertical locks x and
  // leaves y free. After changing `direction`, enable the stick again so that they match.
  m_disableXAxis = direction == Direction::Vertical;
  m_disableYAxis = direction == Direction::Horizontal;
  if (!isVisible) SetVisibility(true, false, 0);
  const QLInputDeviceBaseClass* device = connectedInputDevice.TryGet();
  if (device && !device->object().active()) {
    object().SetActive(false);
    return;
  }
  ResetJoystick();
}

void UISingleAxisJoystick::Start() {
  if (centerOnPress) StartRoutine(FadeOut());
}

engine::Routine UISingleAxisJoystick::FadeOut() {
  co_await engine::Seconds(fadeOutDelay);
  FadeWidgets(widgetsToFade, fadeOutAlpha, true, kFadeSeconds, true);
}

void UISingleAxisJoystick::OnPress(bool pressed) {
  isRecievingInput = pressed;
  engine::SceneObject* thumb = target.TryGet();
  if (!thumb) return;
  mPressed = pressed;
  if (!pressed) {
    ResetJoystick();
    return;
  }
  // A fade still waiting out its delay is dropped, or the stick would turn to a ghost under the
  // finger.
  StopAllRoutines();
  userInitTouchPos = PressCentre(object(), *thumb, centerOnPress, widgetsToFade, widgetsToCenter);
  // With a fixed centre the finger may land away from it, so the press already counts as a drag.
  if (!centerOnPress) OnDrag();
}

void UISingleAxisJoystick::OnDrag() {
  engine::SceneObject* thumb = target.TryGet();
  if (!isRecievingInput || !thumb) return;
  glm::vec3 offset = TouchPoint(object()) - userInitTouchPos;
  if (restrictToPositiveInput) {
    if (offset.x <= 0) offset.x = 0;
    if (offset.y < 0) offset.y = 0;
  }
  const glm::vec2 local =
      PlaceThumb(*thumb, userInitTouchPos, offset, scale, m_disableXAxis, m_disableYAxis, length);
  position = normalize ? NormalizedStick(local, length, deadZone) : local;
}

void UISingleAxisJoystick::Update() {
  inputValue = direction == Direction::Vertical ? position.y : position.x;
}

void UISingleAxisJoystick::ResetJoystick() {
  engine::log::Info("{}(UIJoystick): ResetJoystick();", object().name());
  tapCount = 0;
  position = glm::vec2(0);
  if (engine::SceneObject* thumb = target.TryGet()) CentreThumb(*thumb, userInitTouchPos);
  // Zeroed here as well as `position`, so readers see the stick at rest without waiting for the
  // next Update.
  inputValue = 0;
}

void UISingleAxisJoystick::FakeMoveSticks(glm::vec2 fakeInput) {
  // Moves the thumb only: `position` and `inputValue` are not written here.
  if (engine::SceneObject* thumb = target.TryGet()) FakeMoveThumb(*thumb, fakeInput, length);
}

void UISingleAxisJoystick::Describe(engine::Type<UISingleAxisJoystick>& type) {
  type.Field("target", &UISingleAxisJoystick::target)
      .Field("widgetsToFade", &UISingleAxisJoystick::widgetsToFade)
      .Field("widgetsToCenter", &UISingleAxisJoystick::widgetsToCenter)
      .Field("scale", &UISingleAxisJoystick::scale)
      .Field("direction", &UISingleAxisJoystick::direction)
      .Field("restrictToPositiveInput", &UISingleAxisJoystick::restrictToPositiveInput)
      .Field("length", &UISingleAxisJoystick::length, "UI units")
      .Field("centerOnPress", &UISingleAxisJoystick::centerOnPress)
      .Field("normalize", &UISingleAxisJoystick::normalize)
      .Field("deadZone", &UISingleAxisJoystick::deadZone, "UI units")
      .Field("fadeOutAlpha", &UISingleAxisJoystick::fadeOutAlpha)
      .Field("fadeOutDelay", &UISingleAxisJoystick::fadeOutDelay, "seconds")
      .Operation("OnPress", "bool",
                 [](UISingleAxisJoystick& j, const engine::Value& v) {
                   // A call without a value counts as a press.
                   j.OnPress(v.none() || v.As<bool>());
                 })
      .Operation("OnDrag", &UISingleAxisJoystick::OnDrag)
      .Operation("ResetJoystick", &UISingleAxisJoystick::ResetJoystick);
}
REGISTER_COMPONENT(UISingleAxisJoystick, SingleAxisUIInputDevice);

}  // namespace game
