/*
 * Evaluates keyed curves and keeps their keys in order of time. Evaluate first brings a time
 * outside the keys back into their range, then finds the two keys around it by binary search and
 * lets Segment blend them. That search needs sorted keys, so keys filled in by hand must go
 * through Sort before Evaluate or AddKey.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/math/angles.h"

namespace engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Brings t from beyond the keys back into start..start + span.
float Wrap(WrapMode mode, float t, float start, float span) {
  // Clamp must be handled by the caller, since anything but Loop goes back and forth here. With
  // keys from 2 to 6, time 7 becomes 3 when looping and 5 when going back and forth.
  if (mode == WrapMode::Loop) {
    return start + Repeat(t - start, span);
  }
  return start + PingPong(t - start, span);
}

// The cubic Hermite span from `from` to `to`, at a time between theirs.
float Segment(const Keyframe& from, const Keyframe& to, float t) {
  float duration = to.time - from.time;
  if (!(duration > 0.0f)) {
    return to.value;
  }
  // An infinite slope times a zero weight would give NaN, so a stepped span returns before the
  // blend.
  if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) {
    return from.value;
  }
  float s = (t - from.time) / duration;
  float s2 = s * s;
  float s3 = s2 * s;
  float fromWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float fromSlopeWeight = s3 - 2.0f * s2 + s;
  float toWeight = -2.0f * s3 + 3.0f * s2;
  float toSlopeWeight = s3 - s2;
  // Tangents are per unit of time but s covers the whole span, hence the factor `duration`.
  // Halfway, the value weights are both 0.5 and the slope weights 0.125 and -0.125.
  return fromWeight * from.value + fromSlopeWeight * duration * from.outTangent +
         toWeight * to.value + toSlopeWeight * duration * to.inTangent;
}

}  // namespace

float Curve::Evaluate(float t) const {
  if (keys.empty()) {
    return 0.0f;
  }
  if (keys.size() == 1) {
    return keys.front().value;
  }
  assert(std::is_sorted(keys.begin(), keys.end(), EarlierKey) && "call Sort() after filling keys");
  const Keyframe& first = keys.front();
  const Keyframe& last = keys.back();
  float span = last.time - first.time;
  // A NaN time fails both comparisons and reaches the check below. A time exactly on the last key
  // is not wrapped, so a loop still shows its end value there.
  if (t < first.time) {
    if (preWrap == WrapMode::Clamp || !(span > 0.0f)) {
      return first.value;
    }
    t = Wrap(preWrap, t, first.time, span);
  } else if (t > last.time) {
    if (postWrap == WrapMode::Clamp || !(span > 0.0f)) {
      return last.value;
    }
    t = Wrap(postWrap, t, first.time, span);
  }
  // NaN, or an infinite time that no loop can bring back.
  if (std::isnan(t)) {
    return std::numeric_limits<float>::quiet_NaN();
  }
  // Adding the start back after wrapping can round to just outside the keys.
  t = std::clamp(t, first.time, last.time);
  // Finds the first key later than t, so where several keys share a time, the last of them starts
  // the span and the value jumps there.
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const Keyframe& key) { return time < key.time; });
  if (next == keys.end()) {
    return last.value;
  }
  if (next == keys.begin()) {
    return first.value;
  }
  return Segment(*(next - 1), *next, t);
}

int Curve::AddKey(Keyframe key) {
  auto at = std::upper_bound(keys.begin(), keys.end(), key, EarlierKey);
  return static_cast<int>(keys.insert(at, key) - keys.begin());
}

int Curve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

void Curve::Sort() { std::stable_sort(keys.begin(), keys.end(), EarlierKey); }

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  // With both tangents equal to this slope the cubic is a straight line. Swapped end points give
  // the same slope, and equal times give 0 instead of a division by zero.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  Curve curve;
  curve.keys = {Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}};
  curve.Sort();
  return curve;
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
  Curve curve;
  curve.keys = {Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}};
  curve.Sort();
  return curve;
}

}  // namespace engine
