#pragma once

// What the test pilot tells of one level: how it ended, with what result, how long it took, how
// fast and lean the ticks were, how many errors the game logged, and a hash of where everything
// stood at the end, which the same build, seed and pilot must reproduce.

#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

struct LevelReport {
  std::string level;
  std::string outcome = "timeout";  ///< completed, failed or timeout.
  int stars = 0;
  std::vector<std::string> achievements;
  double gameSeconds = 0;
  double wallSeconds = 0;
  std::vector<double> tickMilliseconds;
  std::vector<std::uint64_t> allocationsPerTick;
  int errors = 0;
  std::uint64_t stateHash = 0;

  /// One line of JSON with the keys level, outcome, stars, achievements, game_seconds,
  /// wall_seconds, tick_ms_median, tick_ms_p99, allocations_per_tick_median, errors, state_hash.
  std::string ToJson() const;

  /// The value below which `fraction` (0..1) of the samples lie, by the nearest rank; 0 for none.
  template <typename T>
  static T Percentile(std::vector<T> samples, double fraction);
};

}  // namespace playtest
