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
  /// In a window: the wall seconds at which each picture was shown while the level was in play
  /// (from its coming into play to its line), and the seconds from the start of the run to the
  /// first picture of all.
  std::vector<double> pictureSeconds;
  double firstPictureSeconds = 0;
  /// With the key probe: pictures from each key event to the first that showed its effect.
  std::vector<int> keyToPictures;

  /// One line of JSON with the keys level, outcome, stars, achievements, game_seconds,
  /// wall_seconds, tick_ms_median, tick_ms_p99, allocations_per_tick_median, errors, state_hash;
  /// with pictures shown also pictures, picture_ms_median, picture_ms_p99, picture_ms_max,
  /// pictures_per_second, busiest_10s_pictures_per_second, busiest_10s_at (seconds into play)
  /// and first_picture_seconds; with the key probe also key_events, key_to_picture_median and
  /// key_to_picture_max.
  std::string ToJson() const;

  /// The ten seconds of play that showed the fewest pictures: when they began, in seconds after
  /// the first picture, and their pictures a second. The whole span when it is shorter.
  struct Busiest {
    double at = 0;
    double picturesPerSecond = 0;
  };
  static Busiest BusiestTenSeconds(const std::vector<double>& pictureSeconds);

  /// The value below which `fraction` (0..1) of the samples lie, by the nearest rank; 0 for none.
  template <typename T>
  static T Percentile(std::vector<T> samples, double fraction);
};

}  // namespace playtest
