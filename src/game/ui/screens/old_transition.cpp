/*
 * Covers or uncovers the screen by playing the object's tweens forwards or backwards. FadeIn and
 * FadeOut record the state and callback and hand over to Play, which arranges for the matching
 * finish method to settle the flags and run the callback. With no controller, or a duration of
 * zero or less, that happens before the call returns.
 */
#include "game/ui/screens/old_transition.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

void OldTransition::Describe(engine::Type<OldTransition>& type) {
  type.Field("debug", &OldTransition::debug);
}
REGISTER_COMPONENT(OldTransition, engine::Component);

void OldTransition::OnCreate() {
  if (auto* controller = object().GetComponent<UITweenController>())
    m_uiTweenController = *controller;
  if (auto* sprite = object().GetComponentInChildren<engine::UISprite>(true)) sprite_ = *sprite;
}

void OldTransition::OnEnable() { FadeOut(kFadeOutOnEnableSeconds, nullptr); }

void OldTransition::FadeOut(float duration, std::function<void()> callback) {
  state = State::FadingOut;
  engine::log::Info("Transition on: {} FadeOut Started Duration: {}{}", object().name(), duration,
                    callback ? "  Callback" : "  NO Callback");
  // Only logged: the new fade goes ahead and takes over from the running one.
  if (inProgress) engine::log::Error("Transition FadeOut Already In Progress {}", object().name());
  inProgress = true;
  onFinishedCallback_ = std::move(callback);
  // The state must be set before this call, as Play copies it to recognise its own end. If this
  // fade-out interrupts a fade-in, the older handler finds FadingOut instead of FadingIn and does
  // nothing.
  Play(duration, false, &OldTransition::FadeOutFinished);
}

void OldTransition::FadeIn(float duration, engine::Color color, std::function<void()> callback) {
  inProgress = true;
  state = State::FadingIn;
  if (engine::UISprite* sprite = sprite_.TryGet()) sprite->SetColor(color);
  if (callback) onFinishedCallback_ = std::move(callback);
  Play(duration, true, &OldTransition::FadeInFinished);
}

void OldTransition::Play(float duration, bool forward, void (OldTransition::*finished)()) {
  UITweenController* controller = m_uiTweenController.TryGet();
  if (!controller) {
    (this->*finished)();
    return;
  }
  // Set before either play, so that the tweens run with this fade's length.
  controller->SetTweenTime(duration);
  if (duration <= 0) {
    if (forward)
      controller->FastForward();
    else
      controller->FastReverse();
    (this->*finished)();
    return;
  }
  // The controller calls back again whenever its tweens next settle: only the end of this
  // play counts, while the fade it belongs to is still under way.
  auto settled = [this, playing = state, finished] {
    if (state == playing) (this->*finished)();
  };
  if (forward)
    controller->PlayForward(settled);
  else
    controller->PlayReverse(settled);
}

void OldTransition::FadeInFinished() {
  transitionIsVisible = true;
  // The state and flags settle before the callback, which may itself start the next fade.
  state = State::Visible;
  inProgress = false;
  if (onFinishedCallback_) onFinishedCallback_();
}

void OldTransition::FadeOutFinished() {
  state = State::Hidden;
  inProgress = false;
  transitionIsVisible = false;
  if (onFinishedCallback_) onFinishedCallback_();
}

}  // namespace game
