/*
 * Exercises the game service that keeps scores and achievements on the device: sign-in, best
 * scores, achievement progress and the JSON record behind them. The fixture drives each returned
 * task by ticking a bare world; one test builds a scene of its own and waits in scene time. A
 * test's services share one file path, so a second service built on it acts as a later launch, and
 * text written over the file acts as outside damage. Reports are refused until Login has finished,
 * so tests that expect a stored value sign in first.
 */
#include "game/services/social/device_game_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"

namespace game {
namespace {

class DeviceGameServiceTest : public ::testing::Test {
 protected:
  // Ticks at most five times, so a task that needs more frames fails the expectation here instead
  // of hanging the test. The task is taken by value and lives here until its result is read.
  template <typename T>
  T Await(engine::Task<T> task) {
    for (int i = 0; i < 5 && !task.done(); ++i) world.Tick();
    EXPECT_TRUE(task.done());
    return task.result();
  }
  // Must stay above `service`: members are initialised in declaration order, and `service{file}`
  // reads this path.
  std::filesystem::path file = engine::DataFolder() / "game_service.json";
  engine::World world;
  DeviceGameService service{file};
};

TEST_F(DeviceGameServiceTest, LoginWaitsForItsOwnOutcomeAndAnnouncesEachState) {
  std::vector<bool> events;
  // Added before Init, so `events` holds what Init and the first Login announce together: one
  // false, then one true.
  service.OnAuthenticationStateChanged().Add([&](bool signedIn) { events.push_back(signedIn); });
  EXPECT_TRUE(Await(service.Init({})));
  EXPECT_TRUE(Await(service.Login()));
  EXPECT_EQ(service.AuthenticationState(), AuthenticationState::AuthenticatedOnline);
  EXPECT_EQ(events, (std::vector<bool>{false, true}));
  EXPECT_EQ(service.LocalPlayerId(), "DEFAULT_PLAYER");
  EXPECT_EQ(service.LocalPlayerName(), "Kestle Vantorr");
  EXPECT_TRUE(Await(service.Login()));  // a retry answers for itself
}

TEST(DeviceGameService, SignsInLocallyWithoutAVerifiedNetworkAndStillKeepsScores) {
  // The verifier component makes the difference: the same Login in the fixture's bare world ends
  // as AuthenticatedOnline, here as AuthenticatedLocal. The local state still counts as
  // authenticated and accepts reports.
  engine::TestScene scene(
      "name: Net\ncomponents: [InternetReachabilityVerifier: {probeAddress: example.org}]");
  scene.Build();
  DeviceGameService service(engine::DataFolder() / "game_service.json");
  engine::Task<bool> login = service.Login();
  // An ASSERT, because the next line reads the result and needs a finished task.
  ASSERT_TRUE(scene.Eventually(0.2f, [&] { return login.done(); }));
  EXPECT_TRUE(login.result());
  EXPECT_EQ(service.AuthenticationState(), AuthenticationState::AuthenticatedLocal);
  EXPECT_TRUE(service.IsAuthenticated());
  engine::Task<bool> report = service.ReportScore(5);
  ASSERT_TRUE(scene.Eventually(0.2f, [&] { return report.done(); }));
  EXPECT_TRUE(report.result());
  EXPECT_EQ(service.BestScore("stars_earned"), 5);
}

TEST_F(DeviceGameServiceTest, KeepsTheBestScoreAndShowsAnEmptyBoardAsEmpty) {
  Await(service.Login());
  // With nothing reported the rank is -1 but the score is 0, so the score alone cannot tell an
  // absent entry from a zero.
  EXPECT_EQ(service.GetLocalUserRankOn(true), -1);
  EXPECT_EQ(service.GetLocalUserOnlineScore(), 0);
  // The false form has no answer here and throws, rather than returning -1 as if the player were
  // unranked.
  EXPECT_THROW(service.GetLocalUserRankOn(false), std::logic_error);

  // The flight school counts no stars: its report of nothing ranks nobody and lists nobody.
  EXPECT_TRUE(Await(service.ReportScore(0)));
  EXPECT_EQ(service.GetLocalUserRankOn(true), -1);
  EXPECT_TRUE(Await(service.FetchScores(QLTimeScope::AllTime, true, 10)).empty());

  EXPECT_TRUE(Await(service.ReportScore(12)));
  // A lower score is accepted and answers true, yet the best stays at 12. Success means the report
  // was handled, not that the record changed.
  EXPECT_TRUE(Await(service.ReportScore(9)));
  EXPECT_EQ(service.GetLocalUserOnlineScore(), 12);
  EXPECT_EQ(service.GetLocalUserRankOn(true), 1);

  // The first service is still alive; the new one shares only the file with it, so the 12 seen
  // after Login must have come from disk.
  DeviceGameService relaunched(file);
  EXPECT_EQ(relaunched.GetLocalUserOnlineScore(), 0);  // nothing loaded before sign-in
  Await(relaunched.Login());
  EXPECT_EQ(relaunched.GetLocalUserOnlineScore(), 12);
  EXPECT_EQ(relaunched.BestScore("stars_earned"), 12);
}

TEST_F(DeviceGameServiceTest, KeepsTheHighestAchievementProgressInWholePercent) {
  Await(service.Login());
  // Percent is cut down, not rounded: 0.999 gives 99.9 and is kept as 99, so 100 appears only for
  // a finished achievement. The later 0.5 would be 50 and leaves the 99 alone.
  EXPECT_TRUE(Await(service.ReportAchievement("ace", 0.999f)));
  EXPECT_EQ(service.AchievementPercent("ace"), 99);
  EXPECT_TRUE(Await(service.ReportAchievement("ace", 0.5f)));
  EXPECT_EQ(service.AchievementPercent("ace"), 99);
  // Without a fraction the achievement counts as complete.
  EXPECT_TRUE(Await(service.ReportAchievement("ace")));
  EXPECT_EQ(service.AchievementPercent("ace"), 100);

  // Fractions outside 0..1 are held to it.
  EXPECT_TRUE(Await(service.ReportAchievement("wild", std::nanf(""))));
  // The low cases run before 3e9 because the highest progress is kept: once 100 is stored, a NaN
  // or -3 could no longer be seen to become 0.
  EXPECT_EQ(service.AchievementPercent("wild"), 0);
  EXPECT_TRUE(Await(service.ReportAchievement("wild", -3)));
  EXPECT_EQ(service.AchievementPercent("wild"), 0);
  // The fraction has to be held to 1 before it becomes an int: 3e9 times 100 is beyond the int
  // range, and such a conversion is undefined.
  EXPECT_TRUE(Await(service.ReportAchievement("wild", 3e9f)));
  EXPECT_EQ(service.AchievementPercent("wild"), 100);

  engine::ExpectErrorLog("ReportAchievement failed, no Id");
  EXPECT_FALSE(Await(service.ReportAchievement("", 1)));
}

TEST_F(DeviceGameServiceTest, RefusesReportsBeforeSignInAndOffersNoNativeScreens) {
  EXPECT_FALSE(Await(service.ReportScore(3)));
  EXPECT_FALSE(Await(service.ReportAchievement("ace")));
  // The refused reports leave no trace: the best score is absent, not 0.
  EXPECT_EQ(service.BestScore("stars_earned"), std::nullopt);
  EXPECT_FALSE(Await(service.ShowNativeLeaderboards()));
  EXPECT_FALSE(Await(service.ShowNativeAchievements()));
}

TEST_F(DeviceGameServiceTest, LoadsTheLocalPlayersEntryAndProgressOnceReported) {
  EXPECT_TRUE(Await(service.FetchScores(QLTimeScope::AllTime, true, 10)).empty()) << "signed out";
  Await(service.Login());
  EXPECT_TRUE(Await(service.FetchScores(QLTimeScope::AllTime, true, 10)).empty());
  EXPECT_TRUE(Await(service.FetchAchievements()).empty());

  Await(service.ReportScore(7));
  Await(service.ReportAchievement("ace", 0.5f));
  // Scope and the global flag make no difference to the outcome: both pairs list the one local
  // entry at rank 1.
  for (auto [scope, global] :
       {std::pair{QLTimeScope::AllTime, true}, std::pair{QLTimeScope::Today, false}}) {
    std::vector<HighScoreEntry> entries = Await(service.FetchScores(scope, global, 10));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].playerID, "DEFAULT_PLAYER");
    EXPECT_EQ(entries[0].rank, 1);
    EXPECT_EQ(entries[0].playerScore, 7);
  }
  std::vector<AchievementRecord> achievements = Await(service.FetchAchievements());
  ASSERT_EQ(achievements.size(), 1u);
  EXPECT_EQ(achievements[0].shortID, "ace");
  // Progress comes back as a fraction, so the 50 percent kept for "ace" reads as 0.5 again.
  EXPECT_FLOAT_EQ(achievements[0].progress, 0.5f);
  EXPECT_TRUE(achievements[0].reportedToItunes);
  EXPECT_TRUE(Await(service.FetchAchievementDescriptions()).empty());
}

// A report in play must not wait for the disk: the service is its file's one writer, so once it
// holds a record it builds each report on that, and a new launch reads what it wrote.
TEST_F(DeviceGameServiceTest, BuildsEachReportOnTheRecordItHoldsWithoutReadingTheFileAgain) {
  Await(service.Login());
  EXPECT_TRUE(Await(service.ReportScore(12)));
  // Puts a damaged record under the running service. Reading it again would lose the 12; instead
  // the next report writes the whole held record over it, scores included.
  engine::WriteFileAtomic(file, R"({"scores":{"stars_earned":"many"}})");
  EXPECT_TRUE(Await(service.ReportAchievement("ace", 0.5f)));
  EXPECT_EQ(service.BestScore("stars_earned"), 12);

  DeviceGameService relaunched(file);
  // Asked without a Login: these two getters load the record themselves, whereas
  // GetLocalUserOnlineScore gives 0 until sign-in.
  EXPECT_EQ(relaunched.BestScore("stars_earned"), 12);
  EXPECT_EQ(relaunched.AchievementPercent("ace"), 50);
}

TEST_F(DeviceGameServiceTest, SetsADamagedRecordAsideAndStartsAfresh) {
  engine::ExpectErrorLog("is damaged; starting afresh");
  // Written before Login, because signing in is what loads the record and finds the text "many"
  // where a number belongs.
  engine::WriteFileAtomic(file, R"({"scores":{"stars_earned":"many"}})");
  Await(service.Login());
  EXPECT_EQ(service.GetLocalUserOnlineScore(), 0);
  // The damaged file is kept under a numbered name, so its contents survive the fresh record that
  // the next report writes.
  EXPECT_TRUE(engine::FileExists(file.string() + ".damaged-1"));
  EXPECT_TRUE(Await(service.ReportScore(4)));
  EXPECT_EQ(service.BestScore("stars_earned"), 4);
}

// Numbers that no int holds are damage too, not a score made up by the conversion.
TEST_F(DeviceGameServiceTest, NumbersThatAreNotWholeScoresMakeTheRecordDamaged) {
  engine::ExpectErrorLog("is damaged; starting afresh");
  // There is no file yet and nothing is reported, so the service holds no record, and each
  // AchievementPercent below reads the file anew.
  Await(service.Login());
  int aside = 0;
  // Each number fails differently: 1e300 is far out of range, 2.5 is a fraction,
  // 18446744073709551615 is 2^64 - 1 and would wrap to -1, and -2147483649 is one below the
  // smallest int.
  for (const char* number : {"1e300", "2.5", "18446744073709551615", "-2147483649"}) {
    const std::string record = std::string(R"({"achievements":{"ace":)") + number + "}}";
    engine::WriteFileAtomic(file, record);
    EXPECT_EQ(service.AchievementPercent("ace"), std::nullopt) << number;
    // The suffix counts up from 1 to 4, so a newly damaged file does not replace one set aside
    // earlier.
    EXPECT_TRUE(engine::FileExists(file.string() + ".damaged-" + std::to_string(++aside)))
        << number;
  }
  // The largest int is still valid, and a loaded percent is returned as stored: the limit of 100
  // applies to reports, not to reading.
  engine::WriteFileAtomic(file, R"({"achievements":{"ace":2147483647}})");
  EXPECT_EQ(service.AchievementPercent("ace"), 2147483647);
}

}  // namespace
}  // namespace game
