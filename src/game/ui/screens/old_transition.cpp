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
  if (inProgress) engine::log::Error("Transition FadeOut Already In Progress {}", object().name());
  inProgress = true;
  onFinishedCallback_ = std::move(callback);
  UITweenController* controller = m_uiTweenController.TryGet();
  if (!controller) {
    FadeOutFinished();
    return;
  }
  controller->SetTweenTime(duration);
  if (duration <= 0) {
    controller->FastReverse();
    FadeOutFinished();
    return;
  }
  // The controller calls back again whenever its tweens next settle: only the end of this
  // fade-out counts.
  controller->PlayReverse([this] {
    if (state == State::FadingOut) FadeOutFinished();
  });
}

void OldTransition::FadeIn(float duration, engine::Color color, std::function<void()> callback) {
  inProgress = true;
  state = State::FadingIn;
  if (engine::UISprite* sprite = sprite_.TryGet()) sprite->SetColor(color);
  if (callback) onFinishedCallback_ = std::move(callback);
  UITweenController* controller = m_uiTweenController.TryGet();
  if (!controller) {
    FadeInFinished();
    return;
  }
  controller->SetTweenTime(duration);
  if (duration <= 0) {
    controller->FastForward();
    FadeInFinished();
    return;
  }
  controller->PlayForward([this] {
    if (state == State::FadingIn) FadeInFinished();
  });
}

void OldTransition::FadeInFinished() {
  transitionIsVisible = true;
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
