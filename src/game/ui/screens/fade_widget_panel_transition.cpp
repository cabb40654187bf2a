/*
 * Moves a panel's alpha between 0 and 1 on unscaled frame time and reports the end through a
 * callback. FadeIn and FadeOut set the starting alpha, store duration and callback and enter a
 * fading state; Update then steps the alpha until Finish snaps it to its end value and settles the
 * state. With a duration of zero or less Finish runs inside the call, so the callback comes before
 * FadeIn or FadeOut returns.
 */
#include "game/ui/screens/fade_widget_panel_transition.h"

#include <algorithm>

#include "engine/animation/tweener.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

namespace {
// The fade counts as done a hair before its end, as the step rarely lands on it exactly.
constexpr float kVisibleAlpha = 0.99f;
constexpr float kHiddenAlpha = 0.01f;
}  // namespace

void FadeWidgetPanelTransition::Describe(engine::Type<FadeWidgetPanelTransition>& type) {
  type.Field("state", &FadeWidgetPanelTransition::state, "written by the fade");
}
REGISTER_COMPONENT(FadeWidgetPanelTransition, engine::Component);

void FadeWidgetPanelTransition::OnCreate() {
  sprite_ = object().GetComponentInChildren<engine::UISprite>(true);
  panel_ = object().GetComponent<engine::UIPanel>();
  SetAlpha(0);
  state = State::PanelIsHidden;
  // Nothing else may animate the panel.
  for (engine::Tweener* tweener : object().GetComponents<engine::Tweener>()) tweener->Destroy();
  if (auto* controller = object().GetComponent<UITweenController>()) controller->Destroy();
}

float FadeWidgetPanelTransition::alpha() const { return panel_ ? panel_->alpha : 0; }

void FadeWidgetPanelTransition::SetAlpha(float value) {
  if (panel_) panel_->SetAlpha(value);
}

void FadeWidgetPanelTransition::FadeIn(float duration, engine::Color color,
                                       std::function<void()> callback) {
  // Starts from 0 whatever the alpha is now: interrupting a fade-out at 0.6 jumps to clear first.
  SetAlpha(0);
  duration_ = duration;
  onFinishedCallback_ = std::move(callback);
  if (sprite_) sprite_->SetColor(color);
  if (duration <= 0)
    Finish(State::PanelIsFullyVisible, 1);
  else
    state = State::PanelIsFadingIn;
}

void FadeWidgetPanelTransition::FadeOut(float duration, std::function<void()> callback) {
  SetAlpha(1);
  duration_ = duration;
  onFinishedCallback_ = std::move(callback);
  if (duration <= 0)
    Finish(State::PanelIsHidden, 0);
  else
    state = State::PanelIsFadingOut;
}

void FadeWidgetPanelTransition::Finish(State finalState, float finalAlpha) {
  SetAlpha(finalAlpha);
  // Settled before the callback runs, so a fade started from within the callback is not
  // overwritten.
  state = finalState;
  // Each callback runs once: an old one run again could step a state machine a second time.
  std::function<void()> callback = std::exchange(onFinishedCallback_, nullptr);
  if (callback) callback();
}

void FadeWidgetPanelTransition::Update() {
  if (!InProgress()) return;
  // FadeIn and FadeOut enter a fading state only with a duration above zero, so the division
  // holds. A 0.1 s frame in a 0.5 s fade gives a step of 0.2; a frame longer than the fade gives
  // 1.
  float step = std::clamp(engine::Time::unscaledFrameTime() / duration_, 0.0f, 1.0f);
  float value = alpha();
  if (state == State::PanelIsFadingOut) {
    value -= step;
    SetAlpha(value);
    if (value < kHiddenAlpha) Finish(State::PanelIsHidden, 0);
  } else {
    value += step;
    SetAlpha(value);
    if (value > kVisibleAlpha) Finish(State::PanelIsFullyVisible, 1);
  }
}

}  // namespace game
