#include "tools/playtest/level_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace playtest {

template <typename T>
T LevelReport::Percentile(std::vector<T> samples, double fraction) {
  if (samples.empty()) return T{};
  const double clamped = std::clamp(fraction, 0.0, 1.0);
  const auto rank =
      static_cast<std::size_t>(std::ceil(clamped * static_cast<double>(samples.size())));
  const std::size_t index = rank == 0 ? 0 : rank - 1;
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index),
                   samples.end());
  return samples[index];
}

template double LevelReport::Percentile(std::vector<double>, double);
template std::uint64_t LevelReport::Percentile(std::vector<std::uint64_t>, double);

std::string LevelReport::ToJson() const {
  // Rounded so that a line reads well; the hash is text, as JSON readers may not hold 64 bits.
  auto rounded = [](double value, double perUnit) { return std::round(value * perUnit) / perUnit; };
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
  return line.dump();
}

}  // namespace playtest
