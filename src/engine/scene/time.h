#pragma once

// Time as game logic sees it. Logic runs in ticks of 1/60 s whatever the display does; to game
// code a tick is "a frame". Game time advances by the time scale each tick and stands still at
// 0; "real" time is ticks / 60, so a run without a window, at any speed, behaves as one with.

#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kTickSeconds = 1.0f / 60.0f;

  /// Game seconds this tick lasts: the tick times the time scale; inside a physics step, the
  /// step (1/60). Does not change within a tick.
  static float frameTime();
  /// Always 1/60: the smoothed frame time, also inside a physics step.
  static float smoothFrameTime() { return kTickSeconds; }
  static float unscaledFrameTime() { return kTickSeconds; }
  static float physicsStepTime() { return kTickSeconds; }
  /// Game seconds since start; stands still at time scale 0.
  static double gameTime();
  /// Ticks / 60.
  static double realTime();
  /// Ticks run so far, also at time scale 0.
  static std::int64_t frameCount();
  static float timeScale();
  /// Negative values count as 0.
  static void SetTimeScale(float scale);
  static bool inPhysicsStep();
  /// The display rate the logic is built for.
  static int targetFrameRate() { return 60; }
  /// Seconds of the wall clock, for dates and runaway guards only.
  static double wallClock();
};

}  // namespace engine
