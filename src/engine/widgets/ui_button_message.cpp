#include "engine/widgets/ui_button_message.h"

#include "engine/scene/field_codec.h"

namespace engine {

void UIButtonMessage::Describe(Type<UIButtonMessage>& type) {
  type.Field("target", &UIButtonMessage::target, "receives the operation; none: this object")
      .Field("functionName", &UIButtonMessage::functionName, "the operation sent")
      .Field("trigger", &UIButtonMessage::trigger)
      .Operation("OnClick", &UIButtonMessage::OnClick)
      .Operation("OnPress", "bool",
                 [](UIButtonMessage& m, const Value& v) { m.OnPress(v.none() || v.As<bool>()); });
}
REGISTER_COMPONENT(UIButtonMessage, Component);

void UIButtonMessage::OnClick() {
  if (trigger == ButtonTrigger::OnClick) Fire();
}

void UIButtonMessage::OnPress(bool down) {
  if ((down && trigger == ButtonTrigger::OnPress) || (!down && trigger == ButtonTrigger::OnRelease))
    Fire();
}

void UIButtonMessage::Fire() {
  if (!isActiveAndEnabled() || functionName.empty()) return;
  SceneObject* to = target.empty() ? &object() : target.TryGet();
  if (to) to->Send(functionName);
}

}  // namespace engine
