#pragma once

// `TickClock` turns the wall clock into ticks for the program's loop: each picture runs as many
// ticks of 1/60 s as real time asks, at most a few, so that a slow picture slows the game down
// rather than letting it run ever further behind. What remains of a tick is the interpolation
// factor with which the picture blends the last two poses. Without vsync the loop waits only
// until the next tick is due, counted from when its picture was shown, and a picture drawn early
// is held back before its swap until just before that tick, so that pictures are shown one tick
// apart however long each took to draw (as a display's vsync would show them).

#include <cstdint>

namespace engine {

class TickClock {
 public:
  static constexpr double kTickSeconds = 1.0 / 60.0;
  static constexpr int kMaxTicksPerPicture = 5;

  explicit TickClock(double nowSeconds = 0) : last_(nowSeconds) {}

  /// How many ticks to run now; time beyond the cap is dropped.
  int TicksDue(double nowSeconds);
  /// 0..1: how far real time is past the last tick run, in ticks.
  float interpolation() const { return static_cast<float>(owed_ / kTickSeconds); }
  /// 0..1: the blend for a picture drawn now, for the moment it will be shown: one tick behind
  /// that moment, never beyond the last tick. A picture takes its time to draw, so this is
  /// further on than `interpolation`, and a tick's change reaches the picture drawn after it.
  float presentedInterpolation() const;
  /// Tells that the picture drawn after the last TicksDue has been shown at `nowSeconds`: how long
  /// pictures take, smoothed, is what `presentedInterpolation` looks ahead by.
  void PictureShown(double nowSeconds);
  /// Seconds from `nowSeconds` until the next tick falls due; 0 when it is already due (a picture
  /// that took longer than a tick is followed by the next one at once, not a tick later).
  double untilNextTick(double nowSeconds) const;
  /// Seconds from `nowSeconds` to hold a drawn picture before its swap: until just before the next
  /// tick falls due, less what a swap takes. Drawn right after its ticks, a quick picture shown at
  /// once and a slower one after it would stand a tick and the difference of their drawing times
  /// apart; held, both are shown a tick apart. 0 before the first picture and when the moment has
  /// passed: a late picture is never held.
  double untilShow(double nowSeconds) const;
  /// Tells that the swap of the picture begins at `nowSeconds`, after any hold.
  void SwapBegins(double nowSeconds) { swapBegan_ = nowSeconds; }
  /// Starts counting afresh from `nowSeconds` (after the game was paused by a focus loss).
  void Restart(double nowSeconds);

 private:
  double last_;
  double owed_ = 0;            // real time not yet run as ticks, below one tick after TicksDue
  double pictureSeconds_ = 0;  // from TicksDue to the picture shown, smoothed
  double swapSeconds_ = 0;     // from SwapBegins to the picture shown, smoothed
  double swapBegan_ = -1;
  bool shownAny_ = false;
};

}  // namespace engine
