/*
 * Drives LeaderBoards through a DeviceGameService and a GameDatabase and checks which tables it
 * shows: remote ones once the player has signed in, stored ones without a network, and empty ones
 * when there is nothing to show. The services are registered with DependencyLocator before a test
 * calls Init. Init and the refreshes are coroutines that advance as the scene ticks, so the tests
 * run ticks or wait with Eventually before they read the results. The last test swaps in a service
 * with fixed rows to check a whole listing and the sizes asked for.
 */
#include "game/progress/leader_boards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/data/game_database.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/internet_reachability_verifier.h"
#include "game/services/social/device_game_service.h"

namespace game {
namespace {

using Content = ILeaderBoards::ContentState;
using Remote = ILeaderBoards::RemoteDataStates;

// The device's game service and save database, with the network present.
class LeaderBoardsTest : public ::testing::Test {
 protected:
  // The members, boards included, are built before this body runs. The services are therefore
  // registered after LeaderBoards exists, but still before any test calls Init.
  LeaderBoardsTest() {
    // One file per test: tests run side by side.
    const auto file = std::filesystem::temp_directory_path() /
                      (std::string("leader_boards_") +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    // Clears what an earlier run may have left, so that a test such as the empty-board one really
    // starts without a reported score.
    std::filesystem::remove(file);
    social = std::make_shared<DeviceGameService>(file);
    database = std::make_shared<GameDatabase>();
    DependencyLocator::Register<ISocialService>(social);
    DependencyLocator::Register<IGameDatabase>(database);
    boards.OnTablesUpdated().Add([this] { ++updates; });
  }
  // The task from Login is not kept; the three ticks give it time to finish before the caller goes
  // on.
  void SignIn() {
    social->Login();
    scene.RunTicks(3);
  }
  void ReportStars(int stars) {
    social->ReportScore(stars);
    scene.RunTicks(3);
  }

  engine::TestScene scene{R"(
    name: Reachability
    components: [InternetReachabilityVerifier]
  )"};
  std::shared_ptr<DeviceGameService> social;
  std::shared_ptr<GameDatabase> database;
  // The 30 is the number of entries asked of the game service in each fetch, as the listing test
  // at the end confirms.
  LeaderBoards boards{30};
  int updates = 0;
};

TEST_F(LeaderBoardsTest, WaitsForSignInThenShowsAndStoresTheTablesOnce) {
  // Init is started but not awaited. With nobody signed in it stays pending, so the states halfway
  // through can be examined.
  engine::Task<bool> init = boards.Init({});
  scene.RunTicks(5);
  EXPECT_EQ(boards.State(), DependencyState::Initializing);
  EXPECT_EQ(boards.RemoteDataState(), Remote::WaitingForUserAuthenticationToFinish);
  // Without a sign-in the screens are not left waiting: they show what is stored, here nothing.
  EXPECT_EQ(boards.TablesState(), Content::OfflineData);
  EXPECT_EQ(boards.CachedDataState(), ILeaderBoards::CachedDataStates::NoCachedDataAvailable);
  EXPECT_EQ(updates, 1);

  SignIn();
  ASSERT_TRUE(scene.Eventually(1.0f, [&] { return boards.Initialized(); }));
  EXPECT_EQ(boards.TablesState(), Content::RemoteData);
  // This score comes after the tables of the start were fetched, so it shows only once the refresh
  // below has fetched them again.
  ReportStars(12);
  boards.RefreshRemoteDataState();
  scene.RunTicks(3);
  EXPECT_EQ(boards.RemoteDataState(), Remote::DataReady);
  ASSERT_EQ(boards.Boards().global.Size(), 1);
  EXPECT_EQ(boards.Boards().global.entries[0].playerScore, 12);
  EXPECT_EQ(boards.GetLocalUserRank(QLUserScope::Global), 1);
  EXPECT_GE(updates, 1);
  EXPECT_TRUE(database->CheckIfHighScoreDataExists());

  // A second start is refused and changes nothing.
  engine::ExpectErrorLog("Can't Initialize Leaderboards twice");
  // Starts as true, so the false expected below can only come from the refused Init.
  bool again = true;
  [&]() -> engine::Task<> { again = co_await boards.Init({}); }();
  scene.RunTicks(2);
  EXPECT_FALSE(again);
  EXPECT_EQ(boards.State(), DependencyState::Initialized);
  EXPECT_THROW(boards.GetLocalUserRank(static_cast<QLUserScope>(7)), std::out_of_range);
}

TEST_F(LeaderBoardsTest, AnEmptyBoardIsShownAsEmptySoTheScreensStopWaiting) {
  SignIn();  // no score was ever reported
  boards.Init({});
  ASSERT_TRUE(scene.Eventually(1.0f, [&] { return boards.Initialized(); }));
  EXPECT_EQ(boards.TablesState(), Content::RemoteData);
  EXPECT_EQ(boards.Boards().global.Size(), 0);
  EXPECT_EQ(updates, 1);
}

TEST_F(LeaderBoardsTest, ARefreshAfterANewScoreShowsItAndOfflineTheStoredTablesShow) {
  SignIn();
  ReportStars(3);
  boards.Init({});
  ASSERT_TRUE(scene.Eventually(1.0f, [&] { return boards.Initialized(); }));
  // The better score replaces the player's entry instead of adding one: the board still has size
  // 1, now with 9 in place of 3.
  ReportStars(9);
  boards.RefreshRemoteDataState();
  scene.RunTicks(3);
  ASSERT_EQ(boards.Boards().global.Size(), 1);
  EXPECT_EQ(boards.Boards().global.entries[0].playerScore, 9);

  scene.world().DestroyNow(scene["Reachability"]);  // offline from here
  // A new instance has fetched nothing itself, so the 9 it shows can only come from the tables
  // that the refresh above stored in the database.
  LeaderBoards offline(30);
  offline.Init({});
  ASSERT_TRUE(scene.Eventually(1.0f, [&] { return offline.Initialized(); }));
  EXPECT_EQ(offline.RemoteDataState(), Remote::NoInternetConnection);
  EXPECT_EQ(offline.TablesState(), Content::OfflineData);
  EXPECT_EQ(offline.CachedDataState(), ILeaderBoards::CachedDataStates::CachedDataReady);
  ASSERT_EQ(offline.Boards().global.Size(), 1);
  EXPECT_EQ(offline.Boards().global.entries[0].playerScore, 9);

  // With the stored tables gone as well, a third instance still finishes its start and reports
  // OfflineData, but with an empty board.
  database->DeleteStoredRecord(LeaderBoards::kCacheFile);
  LeaderBoards bare(30);
  bare.Init({});
  ASSERT_TRUE(scene.Eventually(1.0f, [&] { return bare.Initialized(); }));
  EXPECT_EQ(bare.CachedDataState(), ILeaderBoards::CachedDataStates::NoCachedDataAvailable);
  EXPECT_EQ(bare.TablesState(), Content::OfflineData);
  EXPECT_EQ(bare.Boards().global.Size(), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A game service that lists whole tables.
class ListingService : public DeviceGameService {
 public:
  using DeviceGameService::DeviceGameService;
  // Fills only the global table and notes each size asked for; the time scope makes no difference
  // to the rows.
  engine::Task<std::vector<HighScoreEntry>> FetchScores(QLTimeScope scope, bool global,
                                                        int size) override {
    asked.push_back(size);
    if (!global) co_return std::vector<HighScoreEntry>{};
    co_return std::vector<HighScoreEntry>{{"A", "Ada", 1, 40}, {"B", "Bo", 2, 31}};
  }
  std::vector<int> asked;
};

TEST(LeaderBoardsListing, ShowsTheTablesTheGameServiceLists) {
  const auto file = std::filesystem::temp_directory_path() / "leader_boards_listing.json";
  std::filesystem::remove(file);
  auto social = std::make_shared<ListingService>(file);
  DependencyLocator::Register<ISocialService>(social);
  DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
  engine::TestScene scene(R"(
    name: Reachability
    components: [InternetReachabilityVerifier]
  )");
  LeaderBoards boards{30};
  social->Login();
  engine::Task<bool> init = boards.Init({});
  ASSERT_TRUE(scene.Eventually(1.0f, [&] { return boards.Initialized(); }));
  ASSERT_EQ(boards.Boards().global.Size(), 2);
  EXPECT_EQ(boards.Boards().global.entries[1].playerName, "Bo");
  // One start makes two fetches, each for the 30 entries given to the constructor.
  EXPECT_EQ(social->asked, (std::vector<int>{30, 30}));
}

}  // namespace
}  // namespace game
