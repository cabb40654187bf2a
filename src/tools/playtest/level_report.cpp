/*
 * Boils the raw samples of one level down to a few figures and writes them as a line of JSON.
 * ToJson draws medians and high percentiles from Percentile and the slowest stretch from
 * BusiestTenSeconds, and leaves the report itself unchanged. The groups for pictures and key
 * events appear only when there are enough samples to work them out.
 */
#include "tools/playtest/level_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace playtest {

// Taken by value because nth_element reorders the samples. The result is a real sample, never a
// blend of two: for four samples and 0.5 the rank is 2, which gives the second smallest; for ten
// and 0.99 the rank is 10, the largest.
template <typename T>
T LevelReport::Percentile(std::vector<T> samples, double fraction) {
  if (samples.empty()) return T{};
  const double clamped = std::clamp(fraction, 0.0, 1.0);
  const auto rank =
      static_cast<std::size_t>(std::ceil(clamped * static_cast<double>(samples.size())));
  // A fraction of 0 gives rank 0, which would wrap below zero as an index; it yields the smallest
  // sample instead.
  const std::size_t index = rank == 0 ? 0 : rank - 1;
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index),
                   samples.end());
  return samples[index];
}

// The template's body is in this source file, so other sources can link only to the types
// instantiated here; a new sample type needs its own line.
template double LevelReport::Percentile(std::vector<double>, double);

// Slides a ten-second window along the picture times, which must be in ascending order. Fewer than
// two pictures, or no time between them, gives zeros.
LevelReport::Busiest LevelReport::BusiestTenSeconds(const std::vector<double>& pictureSeconds) {
  constexpr double kSpan = 10;
  Busiest busiest;
  if (pictureSeconds.size() < 2) return busiest;
  const double first = pictureSeconds.front();
  const double whole = pictureSeconds.back() - first;
  if (whole <= 0) return busiest;
  if (whole <= kSpan) {
    // Intervals are counted, not pictures: 61 pictures over 2 seconds make 30 a second.
    busiest.picturesPerSecond = static_cast<double>(pictureSeconds.size() - 1) / whole;
    return busiest;
  }
  // Intervals that end within [start, start + span), for each picture as the start.
  busiest.picturesPerSecond = 1e9;
  // Carried on from one start to the next, since a later window cannot end earlier. For pictures
  // at 0, 4, 9 and 12 the window from 0 ends at index 2, so the rate is 0.2.
  std::size_t end = 0;
  for (std::size_t start = 0; pictureSeconds[start] + kSpan <= pictureSeconds.back(); ++start) {
    end = std::max(end, start);
    while (end + 1 < pictureSeconds.size() &&
           pictureSeconds[end + 1] < pictureSeconds[start] + kSpan)
      ++end;
    const double rate = static_cast<double>(end - start) / kSpan;
    // Strictly less, so the earliest of equally slow windows is kept.
    if (rate < busiest.picturesPerSecond) {
      busiest.picturesPerSecond = rate;
      busiest.at = pictureSeconds[start] - first;
    }
  }
  return busiest;
}

template std::uint64_t LevelReport::Percentile(std::vector<std::uint64_t>, double);
template int LevelReport::Percentile(std::vector<int>, double);

std::string LevelReport::ToJson() const {
  // Rounded so that a line reads well; the hash is text, as JSON readers may not hold 64 bits.
  auto rounded = [](double value, double perUnit) { return std::round(value * perUnit) / perUnit; };
  // The ordered kind writes the keys in the order they are set below.
  nlohmann::ordered_json line;
  line["level"] = level;
  line["outcome"] = outcome;
  line["stars"] = stars;
  line["achievements"] = achievements;
  line["game_seconds"] = rounded(gameSeconds, 100);
  line["wall_seconds"] = rounded(wallSeconds, 100);
  line["tick_ms_median"] = rounded(Percentile(tickMilliseconds, 0.5), 1000);
  line["tick_ms_p99"] = rounded(Percentile(tickMilliseconds, 0.99), 1000);
  line["allocations_per_tick_median"] = Percentile(allocationsPerTick, 0.5);
  line["errors"] = errors;
  line["state_hash"] = fmt::format("{:016x}", stateHash);
  // Two pictures make the first interval, so the maximum below has an element to point to.
  if (pictureSeconds.size() >= 2) {
    std::vector<double> intervals;
    intervals.reserve(pictureSeconds.size() - 1);
    for (std::size_t i = 1; i < pictureSeconds.size(); ++i)
      intervals.push_back((pictureSeconds[i] - pictureSeconds[i - 1]) * 1000.0);
    const double span = pictureSeconds.back() - pictureSeconds.front();
    const Busiest busiest = BusiestTenSeconds(pictureSeconds);
    line["pictures"] = pictureSeconds.size();
    line["picture_ms_median"] = rounded(Percentile(intervals, 0.5), 100);
    line["picture_ms_p99"] = rounded(Percentile(intervals, 0.99), 100);
    line["picture_ms_max"] = rounded(*std::max_element(intervals.begin(), intervals.end()), 100);
    line["pictures_per_second"] =
        rounded(span > 0 ? static_cast<double>(intervals.size()) / span : 0, 10);
    line["busiest_10s_pictures_per_second"] = rounded(busiest.picturesPerSecond, 10);
    line["busiest_10s_at"] = rounded(busiest.at, 10);
    line["first_picture_seconds"] = rounded(firstPictureSeconds, 1000);
  }
  if (!keyToPictures.empty()) {
    line["key_events"] = keyToPictures.size();
    line["key_to_picture_median"] = Percentile(keyToPictures, 0.5);
    line["key_to_picture_max"] = *std::max_element(keyToPictures.begin(), keyToPictures.end());
  }
  return line.dump();
}

}  // namespace playtest
