/*
 * Keeps a value from 0 to 1 and draws it by filling or resizing the foreground and moving the
 * thumb. Both setters and OnEnable pass the value through Normalised and then Show; only SetValue
 * notifies.
 */
#include "engine/widgets/ui_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_sprite.h"

namespace engine {

void UIProgressBar::Describe(Type<UIProgressBar>& type) {
  type.Field("value", &UIProgressBar::value_, "0..1")
      .Field("foreground", &UIProgressBar::foreground, "sprite filled to the value")
      .Field("thumb", &UIProgressBar::thumb, "moved along the bar to the value")
      .Field("numberOfSteps", &UIProgressBar::numberOfSteps, "0 or 1: continuous")
      .Field("onChange", &UIProgressBar::onChange, "called when the value changes")
      .Operation("SetValue", &UIProgressBar::SetValue)
      .Operation("SetValueSilently", &UIProgressBar::SetValueSilently);
}
REGISTER_COMPONENT(UIProgressBar, Component);

float UIProgressBar::Normalised(float value) const {
  value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  if (numberOfSteps > 1) {
    // Both ends count as steps, so 5 steps leave 4 gaps: 0.3 becomes 1.2, rounds to 1 and gives
    // 0.25.
    const float steps = static_cast<float>(numberOfSteps - 1);
    value = std::nearbyint(value * steps) / steps;
  }
  return value;
}

void UIProgressBar::SetValue(float value) {
  const float next = Normalised(value);
  // Compared after snapping, so small moves within one step notify nobody.
  if (next == value_) return;
  value_ = next;
  Show();
  onChange.Invoke();
  OnChanged.Raise(next);
}

void UIProgressBar::SetValueSilently(float value) {
  value_ = Normalised(value);
  Show();
}

void UIProgressBar::OnEnable() {
  // Brings an authored value into range and onto a step.
  value_ = Normalised(value_);
  Show();
}

void UIProgressBar::Show() {
  Widget* bar = GetComponent<Widget>();
  if (SceneObject* front = foreground.TryGet()) {
    if (auto* sprite = front->GetComponent<UISprite>();
        sprite && sprite->type == SpriteType::Filled) {
      sprite->SetFillAmount(value_);
    } else if (auto* widget = front->GetComponent<Widget>(); widget && bar) {
      // The left pivot makes the widget grow from the bar's left edge: at 0.25 a 200 unit bar
      // shows 50.
      widget->pivot = Pivot::Left;
      widget->SetSize(static_cast<int>(std::nearbyint(bar->width * value_)), widget->height);
      const Rect r = bar->localRect();
      front->SetLocalPosition({r.xMin(), r.center().y, front->localPosition().z});
    }
  }
  if (SceneObject* knob = thumb.TryGet(); knob && bar) {
    const Rect r = bar->localRect();
    // Only x and y follow the bar; the thumb keeps its own z.
    knob->SetLocalPosition({r.xMin() + r.width * value_, r.center().y, knob->localPosition().z});
  }
}

}  // namespace engine
