/*
 * Maps a tween's progress to an eased share, pinning both ends exactly before the chosen curve is
 * evaluated for values strictly between 0 and 1.
 */
#include "engine/animation/tween_ease.h"

#include <algorithm>
#include <cmath>
#include "engine/math/angles.h"
#include "engine/scene/field_codec.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

// Four parabolas that meet at height 1; the added constants are the low points of the later
// bounces, 0.75, 0.9375 and 0.984375.
float Bounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

}  // namespace

float ApplyEase(TweenEase ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // NaN counts as the start
  // Exactly back on the start, which the sine of pi in floats is not.
  if (t >= 1.0f) return ease == TweenEase::Punch ? 0.0f : 1.0f;
  switch (ease) {
    case TweenEase::Linear:
      return t;
    case TweenEase::EaseIn:
      return t * t;
    case TweenEase::EaseOut:
      return t * (2.0f - t);
    case TweenEase::EaseInOut:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case TweenEase::ExponentialOut:
      // Reaches only about 0.999 as t nears 1; the check above supplies the exact 1.
      return 1.0f - std::exp2(-10.0f * t);
    case TweenEase::BackOut: {
      const float u = t - 1.0f;
      // Rises to about 1.1 near t = 0.58 before settling, so callers must accept results above 1.
      return 1.0f + u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot);
    }
    case TweenEase::BounceOut:
      return Bounce(t);
    case TweenEase::Punch:
      return std::sin(kPi * t);
  }
  return t;
}

}  // namespace engine
