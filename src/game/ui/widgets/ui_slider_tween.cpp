/*
 * Raises the value of the progress bar on the same object, either frame by frame in a routine or
 * in one jump. The public calls share hasTweeened: Reset clears it, reaching the target sets it,
 * and a tween-once slider reads it to choose between animating and jumping. Without a bar the
 * value reads as 0 and writes do nothing.
 */
#include "game/ui/widgets/ui_slider_tween.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_progress_bar.h"

namespace game {

void UISliderTween::Describe(engine::Type<UISliderTween>& type) {
  type.Field("tweenTime", &UISliderTween::tweenTime, "seconds for the value to rise by 1")
      .Field("tweenTargetValue", &UISliderTween::tweenTargetValue)
      .Field("tweenOnce", &UISliderTween::tweenOnce, "later requests jump to the target")
      .Field("ignoreTimeScale", &UISliderTween::ignoreTimeScale, "advance on real time")
      .Field("enableWhenDone", &UISliderTween::enableWhenDone)
      .Field("doneValueThreshold", &UISliderTween::doneValueThreshold,
             "ends this far below the target")
      .Operation("Reset", &UISliderTween::Reset)
      .Operation("SkipTween", &UISliderTween::SkipTween)
      .Operation("TweenFromBeginning", &UISliderTween::TweenFromBeginning)
      .Operation("TweenFromCurrentPos",
                 static_cast<void (UISliderTween::*)()>(&UISliderTween::TweenFromCurrentPos));
}
REGISTER_COMPONENT(UISliderTween, engine::Component);

float UISliderTween::value() const {
  auto* bar = object().GetComponent<engine::UIProgressBar>();
  return bar ? bar->value() : 0;
}

void UISliderTween::SetValue(float newValue) {
  if (auto* bar = object().GetComponent<engine::UIProgressBar>()) bar->SetValue(newValue);
}

void UISliderTween::Reset() {
  SetValue(0);
  if (engine::SceneObject* done = enableWhenDone.TryGet()) done->SetActive(false);
  hasTweeened = false;
}

void UISliderTween::SkipTween() {
  SetValue(tweenTargetValue);
  hasTweeened = true;
  if (engine::SceneObject* done = enableWhenDone.TryGet()) done->SetActive(true);
}

void UISliderTween::TweenFromBeginning() {
  // Reset clears hasTweeened, so even a tween-once slider animates again here instead of jumping.
  Reset();
  TweenFromCurrentPos();
}

void UISliderTween::TweenFromCurrentPos(float newTargetValue) {
  tweenTargetValue = newTargetValue;
  TweenFromCurrentPos();
}

void UISliderTween::TweenFromCurrentPos() {
  // Once tweened, a tween-once slider jumps; its first request animates.
  if (tweenOnce && hasTweeened) {
    SkipTween();
    return;
  }
  // Two routines running together would both add to the value and fill the bar too fast.
  StopAllRoutines();
  // A finished earlier tween must not cut a new one short.
  hasTweeened = false;
  StartRoutine(Tween());
  // The flag is already set here if Tween got through its loop without waiting. With the defaults,
  // target 1 and threshold 1, a value of 0 is not below 0, so the bar jumps straight to 1.
  if (hasTweeened) SkipTween();
}

engine::Routine UISliderTween::Tween() {
  double last = engine::Time::realTime();
  while (value() < tweenTargetValue - doneValueThreshold) {
    double now = engine::Time::realTime();
    float elapsed = ignoreTimeScale ? static_cast<float>(now - last) : engine::Time::frameTime();
    // The speed is constant whatever the distance: with a tweenTime of 2, a frame of 0.1 seconds
    // adds 0.05.
    SetValue(value() + elapsed / tweenTime);
    last = now;
    co_await engine::NextFrame();
  }
  if (engine::SceneObject* done = enableWhenDone.TryGet()) done->SetActive(true);
  hasTweeened = true;
  co_await engine::NextFrame();
}

}  // namespace game
