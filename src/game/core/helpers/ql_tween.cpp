/*
 * Turns a distance into an alpha by linear interpolation. The shorter overload, which GetAlpha
 * forwards to, makes one ramp between two distances; the longer one makes a plateau with a fade at
 * each end. All of it is stateless, and Position keeps the ramp fraction within 0..1.
 */
#include "game/core/helpers/ql_tween.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

// Equal ends would divide by zero, so they give 0, the start of the ramp. A falling range works
// too: value 8 from 10 to 5 gives -2 / -5 = 0.4.
float Position(float value, float start, float end) {
  if (start == end) return 0;
  return std::clamp((value - start) / (end - start), 0.0f, 1.0f);
}

}  // namespace

float QLTween::AlphaTween::DistanceAlpha(float currentDistance, float tweenStartDistance,
                                         float tweenEndDistance, float fromAlpha, float toAlpha) {
  return fromAlpha +
         (toAlpha - fromAlpha) * Position(currentDistance, tweenStartDistance, tweenEndDistance);
}

float QLTween::AlphaTween::GetAlpha(float currentDistance, float tweenStart, float tweenEnd,
                                    float fromAlpha, float toAlpha) {
  return DistanceAlpha(currentDistance, tweenStart, tweenEnd, fromAlpha, toAlpha);
}

float QLTween::AlphaTween::DistanceAlpha(float currentDistance, float tweenRangeStartDistance,
                                         float tweenRangeEndDistance, float tweenDistance,
                                         float fromAlpha, float toAlpha) {
  // The upper bound is raised to at least 0 because std::clamp needs low <= high. A start of 30
  // with an end of 20 becomes 20, leaving an empty range instead of a reversed one.
  const float start =
      std::clamp(tweenRangeStartDistance, 0.0f, std::max(0.0f, tweenRangeEndDistance));
  const float end = std::clamp(tweenRangeEndDistance, start, std::numeric_limits<float>::max());
  // Half the range is the longest fade, so the two fades can meet but not cross. Range 10 to 50
  // with tween 10 is full from 20 to 40; distance 15 is halfway up and 45 halfway down.
  const float tween = std::clamp(tweenDistance, 0.0f, (end - start) / 2);
  const float innerStart = start + tween;
  const float innerEnd = end - tween;
  // Tested first, so the shared inner bounds count as full, also when the tween is 0.
  if (IsWithinRange(currentDistance, innerStart, innerEnd)) return toAlpha;
  if (IsWithinRange(currentDistance, start, innerStart))
    return fromAlpha + (toAlpha - fromAlpha) * Position(currentDistance, start, innerStart);
  if (IsWithinRange(currentDistance, innerEnd, end))
    return toAlpha + (fromAlpha - toAlpha) * Position(currentDistance, innerEnd, end);
  return fromAlpha;
}

bool QLTween::AlphaTween::IsWithinRange(float value, float floor, float ceiling) {
  return floor <= value && value <= ceiling;
}

}  // namespace game
