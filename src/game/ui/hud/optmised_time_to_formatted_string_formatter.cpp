/*
 * Splits a time into whole minutes and seconds and formats the pair. SetCurrentTime remembers the
 * last pair, so an unchanged one costs neither a new string nor an event.
 */
#include "game/ui/hud/optmised_time_to_formatted_string_formatter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace game {

namespace {

struct MinutesAndSeconds {
  int minutes = 0;
  int seconds = 0;
};

MinutesAndSeconds Split(float time) {
  // 75.9 gives 1 minute and floor(15.9) = 15 seconds; -5 is clamped to 0 and 0.
  int minutes = std::max(0, static_cast<int>(std::floor(time / 60.0f)));
  int seconds =
      std::max(0, static_cast<int>(std::floor(time - 60.0f * static_cast<float>(minutes))));
  return {minutes, seconds};
}

std::string Format(MinutesAndSeconds value) {
  return fmt::format("{}:{:02}", value.minutes, value.seconds);
}

}  // namespace

std::string OptmisedTimeToFormattedStringFormatter::FormatTime(float time) {
  return Format(Split(time));
}

void OptmisedTimeToFormattedStringFormatter::SetCurrentTime(float time) {
  MinutesAndSeconds value = Split(time);
  // The stored pair starts at -1, which Split cannot return, so the first call gets through.
  if (value.minutes == previousMinutes_ && value.seconds == previousSeconds_) return;
  previousMinutes_ = value.minutes;
  previousSeconds_ = value.seconds;
  formattedString = Format(value);
  OnCounterUpdated.Raise(formattedString);
}

}  // namespace game
