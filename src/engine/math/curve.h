#pragma once

// A value that changes over time (or over any other input) along a smooth path through keys: the
// rotor's spin-up, the swell of an alarm, damage by distance. Between two keys it follows a cubic
// whose slopes at the ends are the keys' tangents; before the first key and after the last it
// holds, loops or goes back and forth. A key with an infinite tangent on either side of a span
// holds its value until the next key, for stepped curves.

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   ///< Slope arriving at the key, in value per unit of time.
  float outTangent = 0.0f;  ///< Slope leaving the key, in value per unit of time.

  bool operator==(const Keyframe&) const = default;
};

enum class WrapMode {
  Clamp,     ///< Holds the value of the end key.
  Loop,      ///< Starts again from the first key.
  PingPong,  ///< Runs backwards to the first key, then forwards again.
};

class Curve {
 public:
  std::vector<Keyframe> keys;           ///< In order of time; AddKey and Sort keep them so.
  WrapMode preWrap = WrapMode::Clamp;   ///< Before the first key.
  WrapMode postWrap = WrapMode::Clamp;  ///< After the last key.

  /// The value at t: 0 with no keys, the one value with one key.
  float Evaluate(float t) const;

  /// Inserts a key after any at the same time; returns its index. The two-number form has flat
  /// tangents.
  int AddKey(Keyframe key);
  int AddKey(float time, float value);
  /// Puts keys filled in by hand into order of time, keeping the order of equal times.
  void Sort();

  /// A straight line from (t0, v0) to (t1, v1), held beyond the ends.
  static Curve Linear(float t0, float v0, float t1, float v1);
  /// Eases out of (t0, v0) and into (t1, v1), with zero slope at both.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);

  bool operator==(const Curve&) const = default;
};

}  // namespace engine
