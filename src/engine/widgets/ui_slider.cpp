#include "engine/widgets/ui_slider.h"

#include "engine/input/key_code.h"
#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace engine {

void UISlider::Describe(Type<UISlider>& type) {
  type.Field("keyStep", &UISlider::keyStep, "change per key press without steps")
      .Operation("OnPress", "bool",
                 [](UISlider& s, const Value& v) { s.OnPress(v.none() || v.As<bool>()); })
      .Operation("OnDrag", &UISlider::OnDrag)
      .Operation("OnKey", &UISlider::OnKey);
}
REGISTER_COMPONENT(UISlider, UIProgressBar);

void UISlider::OnPress(bool down) {
  // Only the pointer's own press: a submit key or a pad's button presses the focused slider
  // too, and must not send it to wherever the pointer happens to rest.
  if (down && UiEventSystem::Exists() && UiEventSystem::Get().pressed() == &object())
    FollowPointer();
}

void UISlider::OnDrag() { FollowPointer(); }

void UISlider::OnKey(int key) {
  const float step = numberOfSteps > 1 ? 1.0f / static_cast<float>(numberOfSteps - 1) : keyStep;
  if (key == Code(KeyCode::RightArrow)) SetValue(value() + step);
  if (key == Code(KeyCode::LeftArrow)) SetValue(value() - step);
}

void UISlider::FollowPointer() {
  const Widget* bar = GetComponent<Widget>();
  const UIRoot* root = bar ? bar->root() : nullptr;
  if (!root || !UiEventSystem::Exists() || bar->width <= 0) return;
  const glm::vec2 local = UiCanvas::FromView(*root, object(), UiEventSystem::Get().pointer());
  const Rect r = bar->localRect();
  SetValue((local.x - r.xMin()) / r.width);
}

}  // namespace engine
