#pragma once

// Alpha from distance: indicators and labels that fade in and out as things come near or go.

namespace game {

struct QLTween {
  struct AlphaTween {
    /// From `fromAlpha` at `tweenStartDistance` to `toAlpha` at `tweenEndDistance`, clamped.
    static float DistanceAlpha(float currentDistance, float tweenStartDistance,
                               float tweenEndDistance, float fromAlpha, float toAlpha);
    static float GetAlpha(float currentDistance, float tweenStart, float tweenEnd, float fromAlpha,
                          float toAlpha);
    /// `toAlpha` inside the range, fading to `fromAlpha` over `tweenDistance` at both ends.
    static float DistanceAlpha(float currentDistance, float tweenRangeStartDistance,
                               float tweenRangeEndDistance, float tweenDistance, float fromAlpha,
                               float toAlpha);
    static bool IsWithinRange(float value, float floor, float ceiling);
  };
};

}  // namespace game
