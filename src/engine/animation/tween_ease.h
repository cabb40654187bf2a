#pragma once

// The shapes a tween's progress can take between its two ends. Every shape maps 0 to 0 and 1 to
// 1 exactly, so a tween that finishes stands on its end value; the in-between may overshoot
// (Back, Elastic) for a livelier menu.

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
};
ENUM_NAMES(TweenEase, Linear, EaseIn, EaseOut, EaseInOut, ExponentialOut, BackOut, BounceOut);

/// `t` clamped to 0..1, shaped.
float ApplyEase(TweenEase ease, float t);

}  // namespace engine
