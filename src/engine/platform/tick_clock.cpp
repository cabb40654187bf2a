#include "engine/platform/tick_clock.h"

#include <algorithm>

namespace engine {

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

float TickClock::presentedInterpolation() const {
  return static_cast<float>(std::clamp((owed_ + pictureSeconds_) / kTickSeconds, 0.0, 1.0));
}

void TickClock::PictureShown(double nowSeconds) {
  // Smoothed over a few pictures, so that one slow picture does not jolt the next one's blend.
  constexpr double kWeight = 0.2;
  const double took = std::clamp(nowSeconds - last_, 0.0, kTickSeconds);
  pictureSeconds_ += (took - pictureSeconds_) * kWeight;
}

void TickClock::Restart(double nowSeconds) {
  last_ = nowSeconds;
  owed_ = 0;
}

}  // namespace engine
