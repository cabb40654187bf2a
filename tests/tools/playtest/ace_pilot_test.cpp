// The ace flies the shipped flight school from a first start, with keys and the mouse and with a
// pad alone, and earns its wings either way: every lesson is flown through input only.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/data_folder.h"
#include "tools/playtest/level_report.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

LevelReport FlyTheFlightSchool(const std::string& hands) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "ace";
  options.hands = hands;
  options.seconds = 300;
  options.dataDir = (engine::DataFolder() / ("school-" + hands)).string();
  PlaytestSession session(options);
  std::vector<LevelReport> reports;
  EXPECT_EQ(session.Run([&](const LevelReport& report) { reports.push_back(report); }), 0);
  EXPECT_EQ(reports.size(), 1u);
  return reports.empty() ? LevelReport{} : reports.front();
}

// The game's services live once per process, so each device has a test (a process) of its own.
void ExpectWings(const std::string& hands) {
  const LevelReport report = FlyTheFlightSchool(hands);
  EXPECT_EQ(report.level, "TUTORIAL");
  EXPECT_EQ(report.outcome, "completed");
  EXPECT_NE(std::find(report.achievements.begin(), report.achievements.end(), "Wings"),
            report.achievements.end());
  EXPECT_EQ(report.errors, 0);
  EXPECT_LT(report.gameSeconds, 240) << "a lesson took far longer than it should";
}

TEST(AcePilot, EarnsItsWingsInTheFlightSchoolWithKeysAndMouse) { ExpectWings("keys"); }

TEST(AcePilot, EarnsItsWingsInTheFlightSchoolWithAPadAlone) { ExpectWings("pad"); }

}  // namespace
}  // namespace playtest
