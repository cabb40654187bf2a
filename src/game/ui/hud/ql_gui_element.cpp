/*
 * Moves a widget's alpha to a target, at once or by a routine that takes one step a frame.
 * SetVisibility finds the widget and its colliders on first use, stores the target, then sets the
 * colliders by it. The routine reads the target afresh at every step, so a running fade follows a
 * later change.
 */
#include "game/ui/hud/ql_gui_element.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/widget.h"

namespace game {

namespace {
constexpr float kTweenSeconds = 1;
constexpr float kCloseEnough = 0.01f;
constexpr float kFullyVisible = 0.99f;
constexpr float kFramesPerSecond = 60;
}  // namespace

void QLGUIElement::Describe(engine::Type<QLGUIElement>& type) {
  type.Field("anchor", &QLGUIElement::anchor, "HUD anchor the element follows")
      .Field("parentName", &QLGUIElement::parentName, "child of the controls panel to go under");
}
REGISTER_COMPONENT(QLGUIElement, engine::Component);

void QLGUIElement::SetVisibility(bool visibility, bool tween, float hiddenAlpha) {
  if (!widget_) {
    widget_ = object().GetComponent<engine::Widget>();
    colliders_.clear();
    for (engine::UiCollider* collider : object().GetComponentsInChildren<engine::UiCollider>(true))
      colliders_.emplace_back(*collider);
  }
  // With no widget nothing is stored, so isVisible and the target keep their old values.
  if (!widget_) return;
  isVisible = visibility;
  targetAlpha_ = visibility ? 1 : hiddenAlpha;
  // Only an instant hide to alpha 0 leaves the active state as it is.
  if (hiddenAlpha > 0 || visibility || tween) object().SetActive(true);
  // A fade that would end at once is not started: an element asked every frame stays cheap.
  if (tween && object().active() && std::fabs(widget_->alpha() - targetAlpha_) >= kCloseEnough)
    StartRoutine(TweenTransition(kTweenSeconds));
  else
    widget_->SetAlpha(targetAlpha_);
  if (!colliders_.empty()) UpdateCollider();
}

engine::Routine QLGUIElement::TweenTransition(float tweenDuration) {
  // A fixed share of the gap each frame, not each second.
  float share = std::clamp(1 / (tweenDuration * kFramesPerSecond), 0.0f, 1.0f);
  for (;;) {
    engine::Widget* widget = widget_.TryGet();
    if (!widget) co_return;
    float alpha = widget->alpha();
    // Each step closes a share of what is left, so the end is cut off here: at a share of 1/60,
    // going from 0 to 1 takes about 274 frames.
    if (std::fabs(alpha - targetAlpha_) < kCloseEnough) {
      widget->SetAlpha(targetAlpha_);
      co_return;
    }
    widget->SetAlpha(alpha + (targetAlpha_ - alpha) * share);
    co_await engine::NextFrame();
  }
}

void QLGUIElement::UpdateCollider() {
  // Judged by the target, not the present alpha: colliders come on as a fade-in starts and go off
  // as a fade-out starts.
  bool touchable = targetAlpha_ > kFullyVisible;
  for (const engine::Ref<engine::UiCollider>& collider : colliders_)
    if (collider) collider->SetEnabled(touchable);
}

}  // namespace game
