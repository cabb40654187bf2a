/*
 * Feeds a ShotSchedule a timeline of seconds and screen names and checks which moments yield a
 * picture name. Each test builds a new schedule and replays its moments in order through one
 * helper, so every answer depends on the moments before it.
 */
#include "tools/playtest/shot_schedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace playtest {
namespace {

struct Moment {
  double seconds;
  const char* screen;
  // Empty where no picture is due; otherwise the whole expected name, number included.
  std::optional<std::string> picture;
};

void Expect(ShotSchedule& schedule, const std::vector<Moment>& moments) {
  for (const Moment& moment : moments)
    EXPECT_EQ(schedule.Due(moment.seconds, moment.screen), moment.picture)
        << moment.screen << " at " << moment.seconds << " s";
}

TEST(ShotSchedule, TakesAPictureEveryFewSecondsWhileTheScreenStays) {
  ShotSchedule schedule(5, 1.5);
  // Timed pictures keep to multiples of 5 s: the late one at 23 leaves the next due at 25, not 28.
  Expect(schedule, {{0, "Title", "shot-0000"},
                    {1, "Title", std::nullopt},
                    {4.99, "Title", std::nullopt},
                    {5, "Title", "shot-0001"},
                    {9, "Title", std::nullopt},
                    // A long gap (a slow load) gives one picture, not one per missed period.
                    {23, "Title", "shot-0002"},
                    {24, "Title", std::nullopt},
                    {25, "Title", "shot-0003"}});
}

TEST(ShotSchedule, SeesAChangedScreenAtOnceAndAgainOnceItHasSettled) {
  ShotSchedule schedule(5, 1.5);
  // The change at 3 s settles at 3 + 1.5 = 4.5 s. Neither picture delays the timed one at 5 s.
  Expect(schedule, {{0, "Ingame", "shot-0000"},
                    {3, "LevelCompleted", "shot-0001-LevelCompleted"},
                    {4, "LevelCompleted", std::nullopt},
                    {4.5, "LevelCompleted", "shot-0002-LevelCompleted-settled"},
                    {4.6, "LevelCompleted", std::nullopt},
                    {5, "LevelCompleted", "shot-0003"}});
}

TEST(ShotSchedule, AScreenLeftBeforeItSettledIsNotCalledSettledAfterwards) {
  ShotSchedule schedule(5, 1.5);
  // Settings at 2 s restarts the wait, so 2.5 s, when Pause would have settled, counts for nothing
  // and 3.5 s is Settings' own.
  Expect(schedule, {{0, "Ingame", "shot-0000"},
                    {1, "Pause", "shot-0001-Pause"},
                    {2, "Settings", "shot-0002-Settings"},
                    {3, "Settings", std::nullopt},
                    {3.5, "Settings", "shot-0003-Settings-settled"},
                    // A change on a timed picture's moment is named for the change.
                    {5, "Pause", "shot-0004-Pause"},
                    {6.5, "Pause", "shot-0005-Pause-settled"},
                    {10, "Pause", "shot-0006"}});
}

}  // namespace
}  // namespace playtest
