#pragma once

// The shapes a tween's progress can take between its two ends. Every shape but one maps 0 to 0
// and 1 to 1 exactly, so a tween that finishes stands on its end value; the in-between may
// overshoot (Back, Bounce) for a livelier menu. Punch is the exception: it swells to the end
// value half-way and settles back on the start, for a pop that leaves the property as it was.

#include "engine/scene/enum.h"

namespace engine {

enum class TweenEase {
  Linear,
  EaseIn,
  EaseOut,
  EaseInOut,
  ExponentialOut,
  BackOut,
  BounceOut,
  Punch,
};
ENUM_NAMES(TweenEase, Linear, EaseIn, EaseOut, EaseInOut, ExponentialOut, BackOut, BounceOut,
           Punch);

/// `t` clamped to 0..1, shaped; Punch gives 0 at both ends and 1 at the half.
float ApplyEase(TweenEase ease, float t);

}  // namespace engine
