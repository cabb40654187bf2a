/*
 * Runs a two-axis on-screen stick. A press fixes userInitTouchPos as the centre, drags turn the
 * finger's distance from it into a thumb offset kept in position, and Update copies position to
 * inputX and inputY for readers. A release puts thumb and values back to rest. A stick that
 * centres on a press also fades its widgets after a delay, unless a press comes first.
 */
#include "game/player/touch/ui_joystick.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/value.h"
#include "engine/widgets/widget.h"
#include "game/player/controls/ql_input_device_base_class.h"
#include "game/player/touch/touch_point.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void UIJoystick::OnCreate() {
  userInitTouchPos = glm::vec3(0);
  onScreenX = object().position().x;
}

void UIJoystick::OnEnable() {
  if (!isVisible) SetVisibility(true, false, 0);
  const QLInputDeviceBaseClass* device = connectedInputDevice.TryGet();
  // A stick whose device is missing or inactive switches its own object off and skips the reset.
  if (!device || !device->object().active()) {
    object().SetActive(false);
    return;
  }
  ResetJoystick();
}

void UIJoystick::Start() {
  if (centerOnPress) StartRoutine(FadeOut());
}

engine::Routine UIJoystick::FadeOut() {
  co_await engine::Seconds(fadeOutDelay);
  FadeWidgets(widgetsToFade, fadeOutAlpha, true, kFadeSeconds, true);
}

void UIJoystick::OnPress(bool pressed) {
  isRecievingInput = pressed;
  engine::SceneObject* thumb = target.TryGet();
  if (!thumb) return;
  mPressed = pressed;
  if (!pressed) {
    ResetJoystick();
    return;
  }
  // Stops a fade still waiting out its delay, which would otherwise dim the widgets under the
  // player's finger.
  StopAllRoutines();
  userInitTouchPos = PressCentre(object(), *thumb, centerOnPress, widgetsToFade, widgetsToCenter);
  // A stick that does not centre moves its thumb towards the finger at once, without waiting for a
  // drag; a centring one has its centre under the finger, so there is no offset yet.
  if (!centerOnPress) OnDrag();
}

void UIJoystick::OnDrag() {
  engine::SceneObject* thumb = target.TryGet();
  // Drags reported while the stick is not pressed are ignored.
  if (!isRecievingInput || !thumb) return;
  glm::vec3 offset = TouchPoint(object()) - userInitTouchPos;
  const glm::vec2 local =
      PlaceThumb(*thumb, userInitTouchPos, offset, scale, disableXAxis, disableYAxis, radius);
  // Without normalize, readers get the raw local offset, in the units of radius.
  position = normalize ? NormalizedStick(local, radius, deadZone) : local;
}

void UIJoystick::Update() {
  inputX = position.x;
  inputY = position.y;
}

void UIJoystick::ResetJoystick() {
  tapCount = 0;
  position = glm::vec2(0);
  if (engine::SceneObject* thumb = target.TryGet()) CentreThumb(*thumb, userInitTouchPos);
  // Clearing position alone would reach the inputs only at the next Update, so they are cleared
  // here for readers that come first.
  inputX = 0;
  inputY = 0;
}

void UIJoystick::FakeMoveSticks(glm::vec2 fakeInput) {
  if (engine::SceneObject* thumb = target.TryGet()) FakeMoveThumb(*thumb, fakeInput, radius);
}

void UIJoystick::Describe(engine::Type<UIJoystick>& type) {
  type.Field("target", &UIJoystick::target)
      .Field("widgetsToFade", &UIJoystick::widgetsToFade)
      .Field("widgetsToCenter", &UIJoystick::widgetsToCenter)
      .Field("scale", &UIJoystick::scale)
      .Field("disableXAxis", &UIJoystick::disableXAxis)
      .Field("disableYAxis", &UIJoystick::disableYAxis)
      .Field("radius", &UIJoystick::radius, "UI units")
      .Field("centerOnPress", &UIJoystick::centerOnPress)
      .Field("normalize", &UIJoystick::normalize)
      .Field("deadZone", &UIJoystick::deadZone, "UI units")
      .Field("fadeOutAlpha", &UIJoystick::fadeOutAlpha)
      .Field("fadeOutDelay", &UIJoystick::fadeOutDelay, "seconds")
      .Operation("OnPress", "bool",
                 [](UIJoystick& j, const engine::Value& v) { j.OnPress(v.none() || v.As<bool>()); })
      .Operation("OnDrag", &UIJoystick::OnDrag)
      .Operation("ResetJoystick", &UIJoystick::ResetJoystick);
}
REGISTER_COMPONENT(UIJoystick, DualAxisUIInputDevice);

}  // namespace game
