/*
 * Decides from the game time and the screen's name whether a picture is due; a change goes before
 * a settled screen, and that before a timed picture.
 */
#include "tools/playtest/shot_schedule.h"

#include <fmt/format.h>

namespace playtest {

// everySeconds must be above zero, or the loop in Due would not end.
ShotSchedule::ShotSchedule(double everySeconds, double settleSeconds)
    : everySeconds_(everySeconds), settleSeconds_(settleSeconds) {}

std::string ShotSchedule::Name(std::string_view what) {
  std::string name = fmt::format("shot-{:04}", count_++);
  if (!what.empty()) name += fmt::format("-{}", what);
  return name;
}

std::optional<std::string> ShotSchedule::Due(double seconds, std::string_view screen) {
  // Read before the loop moves the mark on. With 5 second steps, a jump from 4 to 17 gives one
  // picture and sets the next for 20.
  const bool timed = seconds >= nextTimed_;
  while (seconds >= nextTimed_) nextTimed_ += everySeconds_;
  // The first screen seen is no change: the game starts on it.
  if (!seenScreen_ || screen != screen_) {
    const bool changed = seenScreen_;
    seenScreen_ = true;
    screen_ = std::string(screen);
    if (changed) {
      // Another change restarts the wait, so a screen left before it ends gets no settled picture.
      settleAt_ = seconds + settleSeconds_;
      return Name(screen_);
    }
  }
  if (settleAt_ && seconds >= *settleAt_) {
    settleAt_.reset();
    return Name(screen_ + "-settled");
  }
  if (timed) return Name({});
  return std::nullopt;
}

}  // namespace playtest
