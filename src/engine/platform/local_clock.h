#pragma once

// `LocalClock` is the date and time on the player's wall, for daily rewards and save stamps.
// Game logic never measures time with it (ticks do that). Tests replace it with a fixed or
// scripted time, so that a date-dependent rule can be checked on any day.

#include <cstdint>
#include <functional>

namespace engine {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  ///< 1..12.
  int day = 1;    ///< 1..31.
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 4;  ///< 0 is Sunday.
  /// Seconds since 1970-01-01 00:00 UTC of this moment.
  std::int64_t unixSeconds = 0;
  auto operator<=>(const LocalDateTime&) const = default;
};

class LocalClock {
 public:
  static LocalDateTime Now();
  /// The local time of a moment given in seconds since 1970 UTC, in the machine's time zone.
  static LocalDateTime FromUnixSeconds(std::int64_t seconds);
  /// Replaces the clock until `Restore`; an empty function restores too.
  static void Replace(std::function<LocalDateTime()> now);
  static void Restore() { Replace({}); }
};

}  // namespace engine
