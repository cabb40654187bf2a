#include "engine/platform/tick_clock.h"

#include <algorithm>

namespace engine {
namespace {

// A held picture is shown this long before its tick falls due, so that the loop's wait and the
// wake from it leave the tick on time.
constexpr double kShowMarginSeconds = 0.0006;
// A swap longer than this is a stall, not what swaps take.
constexpr double kLongestSwapSeconds = 0.004;

}  // namespace

int TickClock::TicksDue(double nowSeconds) {
  owed_ += std::max(0.0, nowSeconds - last_);
  last_ = nowSeconds;
  // A tiny allowance keeps a loop at exactly 60 Hz from alternating between 0 and 2 ticks.
  int due = static_cast<int>((owed_ + 1e-7) / kTickSeconds);
  owed_ = std::max(0.0, owed_ - due * kTickSeconds);
  if (due > kMaxTicksPerPicture) {
    due = kMaxTicksPerPicture;
    owed_ = 0;
  }
  return due;
}

double TickClock::untilNextTick(double nowSeconds) const {
  return std::max(0.0, last_ + kTickSeconds - owed_ - nowSeconds);
}

double TickClock::untilShow(double nowSeconds) const {
  if (!shownAny_) return 0;
  const double showAt = last_ + kTickSeconds - owed_ - swapSeconds_ - kShowMarginSeconds;
  return std::max(0.0, showAt - nowSeconds);
}

float TickClock::presentedInterpolation() const {
  return static_cast<float>(std::clamp((owed_ + pictureSeconds_) / kTickSeconds, 0.0, 1.0));
}

void TickClock::PictureShown(double nowSeconds) {
  // Smoothed over a few pictures, so that one slow picture does not jolt the next one's blend.
  constexpr double kWeight = 0.2;
  const double took = std::clamp(nowSeconds - last_, 0.0, kTickSeconds);
  pictureSeconds_ += (took - pictureSeconds_) * kWeight;
  if (swapBegan_ >= 0) {
    const double swap = std::clamp(nowSeconds - swapBegan_, 0.0, kLongestSwapSeconds);
    swapSeconds_ = shownAny_ ? swapSeconds_ + (swap - swapSeconds_) * kWeight : swap;
    swapBegan_ = -1;
  }
  shownAny_ = true;
}

void TickClock::Restart(double nowSeconds) {
  last_ = nowSeconds;
  owed_ = 0;
}

}  // namespace engine
