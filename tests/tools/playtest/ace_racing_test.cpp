// The ace races: it reads the lit gate as the one to fly next, lines up in the start ring, and
// flies the fjord's two laps, and the run to the lighthouse through the wind rings, through every
// gate fast enough for all three stars and the feat of the first win. The idle pilot never lines
// up, and the fjord reopens on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fly_level.h"

namespace playtest {
namespace {

LevelReport Fly(const std::string& level, const std::string& pilot, double seconds,
                const std::string& hands = "keys") {
  return FlyLevel(level, pilot, hands, seconds);
}

// Briefing, the flight to the start ring, the countdown, the race and the cool-down: a second
// attempt would take far longer than the limit.
void ExpectAFirstTimeWin(const std::string& level, const std::string& feat, double seconds) {
  const LevelReport report = Fly(level, "ace", 400);
  EXPECT_EQ(report.outcome, "completed");
  EXPECT_EQ(report.stars, 3);
  EXPECT_NE(std::find(report.achievements.begin(), report.achievements.end(), feat),
            report.achievements.end());
  EXPECT_EQ(report.errors, 0);
  EXPECT_LT(report.gameSeconds, seconds);
}

TEST(AcePilot, WinsTheFjordRaceOnItsFirstAttemptWithThreeStars) {
  ExpectAFirstTimeWin("TARROW_CUT", "TarrowCut", 200);
}

TEST(AcePilot, WinsTheLighthouseRunOnItsFirstAttemptWithThreeStars) {
  ExpectAFirstTimeWin("LIGHTHOUSE_RUN", "LighthouseRun", 150);
}

// A pad turns wider than the mouse: the clocks leave room for it, if not for the best times.
// The game's services live once per process, so each level has a test (a process) of its own.
void ExpectAFinishWithAPad(const std::string& level) {
  const LevelReport report = Fly(level, "ace", 400, "pad");
  EXPECT_EQ(report.outcome, "completed");
  EXPECT_GT(report.stars, 0);
  EXPECT_EQ(report.errors, 0);
}

TEST(AcePilot, FinishesTheFjordRaceWithAPadAlone) { ExpectAFinishWithAPad("TARROW_CUT"); }

TEST(AcePilot, FinishesTheLighthouseRunWithAPadAlone) { ExpectAFinishWithAPad("LIGHTHOUSE_RUN"); }

TEST(IdlePilot, NeverLinesUpForTheRaceAndLosesTheFjord) {
  const LevelReport report = Fly("TARROW_CUT", "idle", 420);
  EXPECT_EQ(report.outcome, "failed");
  EXPECT_EQ(report.errors, 0);
}

}  // namespace
}  // namespace playtest
