/*
 * Moves a factor between 0 and 1 at a steady rate and passes it through the ease to the subclass's
 * `Apply`. `Play` sets the direction and enables the component, `Update` advances the factor, and
 * `Finish` disables it and calls back. The stored factor is the raw one, never the eased one, so a
 * change of direction midway goes on from the same place.
 */
#include "engine/animation/tweener.h"

#include <algorithm>
#include <cmath>
#include "engine/scene/field_codec.h"

#include "engine/scene/time.h"

namespace engine {

void Tweener::Describe(Type<Tweener>& type) {
  type.Field("duration", &Tweener::duration, "seconds from one end to the other")
      .Field("delay", &Tweener::delay, "seconds before a play from the start")
      .Field("style", &Tweener::style, "Once, Loop or PingPong")
      .Field("ease", &Tweener::ease, "shape of the progress")
      .Field("realTime", &Tweener::realTime, "true: runs while the game is paused")
      .Field("onFinished", &Tweener::onFinished, "called when a once play reaches its end")
      .Operation("PlayForward", &Tweener::PlayForward)
      .Operation("PlayReverse", &Tweener::PlayReverse)
      .Operation("Play", &Tweener::Play)
      .Operation("Sample", &Tweener::Sample)
      .Operation("ResetToBeginning", &Tweener::ResetToBeginning);
}
REGISTER_COMPONENT(Tweener, Component);

void Tweener::PlayForward() { Play(true); }

void Tweener::PlayReverse() { Play(false); }

void Tweener::Play(bool forward) {
  direction_ = forward ? TweenDirection::Forward : TweenDirection::Reverse;
  // The delay belongs to a play from the start; one from anywhere else goes at once.
  delayArmed_ = factor_ == 0.0f;
  // Waiting starts over with every play, so an interrupted delay doesn't shorten the next.
  delayed_ = 0;
  Apply(ApplyEase(ease, factor_));
  SetEnabled(true);
}

void Tweener::Sample(float factor) {
  SetFactor(factor);
  Apply(ApplyEase(ease, factor_));
}

void Tweener::SetFactor(float factor) {
  // NaN is caught first because `std::clamp` would let it through, and every later step would stay
  // NaN.
  factor_ = std::isnan(factor) ? 0.0f : std::clamp(factor, 0.0f, 1.0f);
}

void Tweener::ResetToBeginning() {
  factor_ = 0;
  delayArmed_ = true;
  delayed_ = 0;
  Apply(ApplyEase(ease, 0.0f));
}

void Tweener::SetOnFinished(const Object* owner, std::function<void()> callback) {
  // Both lists must be emptied, since `Finish` runs the two of them.
  onFinished.Clear();
  OnFinished.Clear();
  if (callback) OnFinished.Add(owner, std::move(callback));
}

void Tweener::Start() { Apply(ApplyEase(ease, factor_)); }

void Tweener::Update() {
  float seconds = realTime ? Time::unscaledFrameTime() : Time::frameTime();
  if (delayArmed_) {
    delayed_ += seconds;
    if (delayed_ < delay) return;
    // With a delay of 0.5 and 0.51 waited, only 0.01 moves the factor.
    seconds = delayed_ - delay;  // the part of this tick after the delay ran out
    delayArmed_ = false;
  }
  const float sign = direction_ == TweenDirection::Forward ? 1.0f : -1.0f;
  const float step = duration > 0.0f ? seconds / duration : 1.0f;
  float next = factor_ + sign * step;
  bool finished = false;
  switch (style) {
    case TweenStyle::Once:
      finished = sign > 0.0f ? next >= 1.0f : next <= 0.0f;
      next = std::clamp(next, 0.0f, 1.0f);
      break;
    case TweenStyle::Loop:
      if (duration <= 0.0f) {
        next = direction_ == TweenDirection::Forward ? 1.0f : 0.0f;
      } else {
        // Keeps the fraction in either direction: 1.25 becomes 0.25, and -0.25 becomes 0.75.
        next -= std::floor(next);
      }
      break;
    case TweenStyle::PingPong:
      if (next > 1.0f) {
        // Reflects the overshoot, so 1.2 turns back to 0.8; a step too long for one reflection
        // stops at the far end.
        next = std::max(0.0f, 2.0f - next);
        direction_ = TweenDirection::Reverse;
      } else if (next < 0.0f) {
        next = std::min(1.0f, -next);
        direction_ = TweenDirection::Forward;
      }
      break;
  }
  factor_ = next;
  Apply(ApplyEase(ease, factor_));
  // Comes after `Apply`, so callbacks find the property already on its end value.
  if (finished) Finish();
}

void Tweener::Finish() {
  // Disabled first, so that a callback may play it again.
  SetEnabled(false);
  onFinished.Invoke();
  OnFinished.Raise();
}

}  // namespace engine
