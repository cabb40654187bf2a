/*
 * Gives the local date and time, from the system clock or from a replacement function, which Now
 * asks first on each call while one is set.
 */
#include "engine/platform/local_clock.h"

#include <ctime>

namespace engine {

namespace {

// Built on first use, so Replace also works from another file's static initialisation.
std::function<LocalDateTime()>& Replacement() {
  static std::function<LocalDateTime()> replacement;
  return replacement;
}

}  // namespace

LocalDateTime LocalClock::FromUnixSeconds(std::int64_t seconds) {
  const std::time_t moment = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&moment, &local);
  LocalDateTime time;
  // tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2.
  time.year = local.tm_year + 1900;
  time.month = local.tm_mon + 1;
  time.day = local.tm_mday;
  time.hour = local.tm_hour;
  time.minute = local.tm_min;
  time.second = local.tm_sec;
  time.dayOfWeek = local.tm_wday;
  time.unixSeconds = seconds;
  return time;
}

LocalDateTime LocalClock::Now() {
  if (Replacement()) return Replacement()();
  return FromUnixSeconds(static_cast<std::int64_t>(std::time(nullptr)));
}

void LocalClock::Replace(std::function<LocalDateTime()> now) { Replacement() = std::move(now); }

}  // namespace engine
