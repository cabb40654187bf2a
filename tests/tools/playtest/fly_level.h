#pragma once

// One level flown by the test pilot on the shipped game, as `vantorr-playtest --level` flies it,
// and the one line it reports. The data folder is a fresh one below the test's own unless given.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/data_folder.h"
#include "tools/playtest/level_report.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {

inline LevelReport FlyLevel(const std::string& level, const std::string& pilot,
                            const std::string& hands, double seconds, std::uint64_t seed = 1,
                            const std::string& dataDir = "", int enemies = 1) {
  PlaytestOptions options;
  options.enemies = enemies;
  options.level = level;
  options.pilot = pilot;
  options.hands = hands;
  options.seconds = seconds;
  options.seed = seed;
  options.dataDir = dataDir.empty()
                        ? (engine::DataFolder() / (level + "-" + pilot + "-" + hands)).string()
                        : dataDir;
  PlaytestSession session(options);
  std::vector<LevelReport> reports;
  EXPECT_EQ(session.Run([&](const LevelReport& report) { reports.push_back(report); }), 0);
  EXPECT_EQ(reports.size(), 1u);
  return reports.empty() ? LevelReport{} : reports.front();
}

/// Every line that a session with these options reports, with `afterTick` called after each of
/// its ticks.
inline std::vector<LevelReport> FlyWatched(const PlaytestOptions& options,
                                           const std::function<void()>& afterTick) {
  PlaytestSession session(options);
  session.afterTick = [&](engine::World&) { afterTick(); };
  std::vector<LevelReport> reports;
  session.Run([&](const LevelReport& report) { reports.push_back(report); });
  return reports;
}

}  // namespace playtest
