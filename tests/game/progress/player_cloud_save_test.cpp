/*
 * Covers how a player's record is turned into cloud text and summary values, how PlayerManager
 * reports star totals and restores a damaged record from the cloud, and what happens to the local
 * record at sign-in. Small fake services record the calls made to them or keep the uploaded text.
 * They are registered with DependencyLocator before the scene with the PlayerManager is built, and
 * Initialize is then called by hand. Work done in coroutines is given scene ticks to finish before
 * its results are checked.
 */
#include "game/progress/cloud/player_cloud_save.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../core/fresh_game_data.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/data/game_database.h"
#include "game/core/services/dependency_locator.h"
#include "game/progress/leader_boards.h"
#include "game/progress/player_data.h"
#include "game/progress/player_manager.h"
#include "game/services/backend/cloud_backend_service.h"
#include "game/services/i_backend_service.h"
#include "game/services/i_social_service.h"

namespace game {
namespace {

// A fresh device whose services are put back afterwards.
using FreshServices = FreshGameData;

// Two of the three levels are completed, with qualities 0.5 and 1, so the mean is 1.5 / 2 = 0.75.
// If the failed third level were counted, it would be 2.4 / 3 = 0.8, which is how the summary test
// notices a wrong filter.
PlayerData TwoLevels() {
  PlayerData record;
  record.playerID = "DEFAULT_PLAYER";
  record.lastPlayedLevel = 2;
  record.levelRecords.emplace_back("L1");
  record.levelRecords.emplace_back("L2");
  record.levelRecords.emplace_back("L3");
  record.levelRecords[0].hasBeenCompleted = true;
  record.levelRecords[0].scoreRecord.executionQuality = 0.5f;
  record.levelRecords[1].hasBeenCompleted = true;
  record.levelRecords[1].scoreRecord.executionQuality = 1;
  record.levelRecords[2].scoreRecord.executionQuality = 0.9f;  // failed: not counted
  record.UpdateWithAchievement("Wings", 1);
  return record;
}

TEST(PlayerCloudSave, TheRecordComesBackFromItsCloudText) {
  const std::optional<PlayerData> back =
      PlayerCloudSave::ReadRecordJson(PlayerCloudSave::RecordJson(TwoLevels()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->playerID, "DEFAULT_PLAYER");
  ASSERT_EQ(back->levelRecords.size(), 3u);
  EXPECT_FLOAT_EQ(back->levelRecords[1].scoreRecord.executionQuality, 1);
  // This text is valid JSON but a string instead of an object, while the next one is cut off. Both
  // give an empty optional, so a caller can tell an unreadable copy from an empty record.
  EXPECT_FALSE(PlayerCloudSave::ReadRecordJson("\"not a record\""));
  EXPECT_FALSE(PlayerCloudSave::ReadRecordJson("{"));
}

TEST(PlayerCloudSave, TheSummaryListsProgressInItsOrder) {
  const auto summary = PlayerCloudSave::Summary(TwoLevels(), "n/a");
  // The keys are copied out in sequence because their order is part of what is checked, not just
  // their presence.
  std::vector<std::string> keys;
  keys.reserve(summary.size());
  for (const auto& [key, value] : summary) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"support_id", "last_played_level", "last_completed_level",
                                      "last_unlocked_level", "total_playtime", "completed_levels",
                                      "execution_quality", "achievements", "ad_tracking_consent",
                                      "analytics_consent", "client_version"}));
  // Each value is already JSON text: a string keeps its quotes, while a number such as the last
  // played level has none.
  EXPECT_EQ(summary[0].second, "\"n/a\"");
  EXPECT_EQ(summary[1].second, "2");
  // L3 is absent because it was not completed, and the whole quality 1 is written as 1.0.
  EXPECT_EQ(summary[5].second, R"({"L1":0.5,"L2":1.0})");
  EXPECT_EQ(summary[6].second, "0.75");
  EXPECT_EQ(summary[7].second, R"(["Wings"])");
  // A record without completed levels gives 0, not the result of a division by zero.
  EXPECT_FLOAT_EQ(PlayerCloudSave::MeanCompletedQuality(PlayerData{}), 0);
}

// A game service that only counts the scores reported to it.
class Leaderboard : public ISocialService {
 public:
  engine::Task<bool> Init(std::any) override { co_return true; }
  engine::Task<bool> Login() override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  // The score is noted before the answer is given, so refused scores count in reported too.
  engine::Task<bool> ReportScore(int newScore) override {
    reported.push_back(newScore);
    co_return accept;
  }
  std::vector<int> reported;
  bool accept = true;
};

// Tables that only count how often they are fetched again.
class Tables : public ILeaderBoards {
 public:
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  ContentState TablesState() const override { return ContentState::RemoteData; }
  CachedDataStates CachedDataState() const override { return CachedDataStates::Idle; }
  RemoteDataStates RemoteDataState() const override { return RemoteDataStates::DataReady; }
  const HighScoreData& Boards() const override { return boards; }
  int GetLocalUserRank(QLUserScope) const override { return 0; }
  engine::Event<>& OnTablesUpdated() override { return updated; }
  // Completes at once and leaves the boards alone; the test needs only the number of calls.
  engine::Task<> RefreshRemoteDataState() override {
    ++refreshes;
    co_return;
  }
  HighScoreData boards;
  engine::Event<> updated;
  int refreshes = 0;
};

using PlayerManagerStars = FreshServices;

TEST_F(PlayerManagerStars, TheStarTotalIsReportedAgainOnceALevelCountsAsCompleted) {
  DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
  auto leaderboard = std::make_shared<Leaderboard>();
  DependencyLocator::Register<ISocialService>(leaderboard);
  auto tables = std::make_shared<Tables>();
  DependencyLocator::Register<ILeaderBoards>(tables);
  engine::TestScene scene(R"(
    name: PlayerManager
    components: [PlayerManager]
  )");
  PlayerManager& players = *scene["PlayerManager"].GetComponent<PlayerManager>();
  players.Initialize();
  // The scene has no level catalogue, so the record that the report looks up by its ID is added by
  // hand.
  players.currentPlayerRecord->levelRecords.emplace_back("L1");
  ScoreRecord won;
  won.executionQuality = 1;
  players.ReportNewLevelScoreRecord("L1", won);
  EXPECT_EQ(leaderboard->reported.size(), 1u) << "a new result is reported";
  // The first report was made while L1 was not yet completed. Completing it can change the star
  // total without a new score record, so the total has to be sent again here.
  players.UpdateWithLevelCompleted("L1");
  EXPECT_EQ(leaderboard->reported.size(), 2u) << "and again once it counts as a win";
  // L1 is now completed with quality 1, and the same quality is no improvement, so the count stays
  // at 2.
  players.ReportNewLevelScoreRecord("L1", won);
  EXPECT_EQ(leaderboard->reported.size(), 2u) << "no better: nothing new to report";
  // The tables are fetched again only after the game service has answered, so a tick is run before
  // the refreshes are counted.
  scene.RunTicks(1);
  EXPECT_EQ(tables->refreshes, 2) << "each accepted score fetches the tables again";

  leaderboard->accept = false;
  // Completing a level that is already completed still sends a report, the third. This one is
  // refused, so refreshes stays at 2.
  players.UpdateWithLevelCompleted("L1");
  scene.RunTicks(1);
  EXPECT_EQ(leaderboard->reported.size(), 3u);
  EXPECT_EQ(tables->refreshes, 2) << "a refused score leaves the tables as they are";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A signed-in cloud save holding one stored record.
class CloudCopy : public IBackendService {
 public:
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  engine::Task<bool> Authenticate(bool, std::string) override { co_return true; }
  bool Authenticated() const override { return true; }
  // Keeps the latest text for each key, so a later save replaces the earlier one.
  engine::Task<bool> UploadData(std::string key, std::string json) override {
    stored[key] = json;
    co_return true;
  }
  // The batch form accepts its entries and drops them. Only text uploaded under a single key can
  // be found in stored.
  engine::Task<bool> UploadData(std::vector<Entry>) override { co_return true; }
  // A key that was never uploaded gives an empty optional, which differs from a stored empty text.
  engine::Task<std::optional<std::string>> Download(std::string key) override {
    auto found = stored.find(key);
    co_return found == stored.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  std::map<std::string, std::string> stored;
};

using PlayerManagerRestore = FreshServices;

TEST_F(PlayerManagerRestore, TheSupportIdIsTheCloudsNameForThePlayerAndStaysTheSame) {
  DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
  auto cloud = std::make_shared<CloudBackendService>();
  DependencyLocator::Register<IBackendService>(cloud);
  std::string first;
  // Each round builds a new scene and PlayerManager but keeps the cloud service and the database,
  // so the second round acts as a later start of the game on the same device.
  for (int run = 0; run < 2; ++run) {
    engine::TestScene scene("{name: PlayerManager, components: [PlayerManager]}");
    engine::Task<bool> signIn = cloud->Authenticate(true, {});
    scene.RunTicks(2);
    PlayerManager& players = *scene["PlayerManager"].GetComponent<PlayerManager>();
    // Until Initialize has run and the ticks after it have passed, the ID is only the placeholder.
    EXPECT_EQ(players.SupportId, "n/a");
    players.Initialize();
    scene.RunTicks(2);
    EXPECT_TRUE(players.SupportId.starts_with("Pilot-")) << players.SupportId;
    // In the first round the ID is compared with itself; the comparison has force only in the
    // second.
    if (run == 0) first = players.SupportId;
    EXPECT_EQ(players.SupportId, first);
  }
}

TEST_F(PlayerManagerRestore, AnUnreadableRecordComesBackFromTheCloudCopy) {
  // The message has to be announced before it is logged, which happens in the second start below.
  engine::ExpectErrorLog("is damaged");
  DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
  auto cloud = std::make_shared<CloudCopy>();
  DependencyLocator::Register<IBackendService>(cloud);
  {
    // The inner block ends the first scene, so the manager made later has to read its record from
    // storage and cannot share the one in memory.
    engine::TestScene scene("{name: PlayerManager, components: [PlayerManager]}");
    PlayerManager& players = *scene["PlayerManager"].GetComponent<PlayerManager>();
    players.Initialize();
    players.currentPlayerRecord->levelRecords.emplace_back("L1");
    players.UpdateWithLevelCompleted("L1");  // saved here and in the cloud
  }
  ASSERT_TRUE(cloud->stored.contains("legacy_data"));
  // The local file still exists but can no longer be read, which is a different case from a first
  // run without any file.
  ASSERT_EQ(engine::WriteFileAtomic(engine::DataFolder() / "DEFAULT_PLAYER.dat", "not a record"),
            engine::FileError::None);
  // The settings entry of the same name goes too, so the cloud copy is what is left to bring L1
  // back.
  engine::StoredSettings::Instance().DeleteKey("DEFAULT_PLAYER.dat");

  engine::TestScene scene("{name: PlayerManager, components: [PlayerManager]}");
  PlayerManager& players = *scene["PlayerManager"].GetComponent<PlayerManager>();
  players.Initialize();
  // The download is a coroutine, so the restored record may arrive only some ticks after
  // Initialize returns.
  scene.RunTicks(2);
  ASSERT_TRUE(players.isReady());
  ASSERT_NE(players.GetLevelRecord("L1"), nullptr);
  EXPECT_TRUE(players.GetLevelRecord("L1")->hasBeenCompleted);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A game service with one signed-in account.
class Account : public ISocialService {
 public:
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  engine::Task<bool> Login() override { co_return true; }
  bool IsAuthenticated() const override { return true; }
  std::string LocalPlayerId() const override { return "G:1"; }
  std::string LocalPlayerName() const override { return "Ada"; }
  engine::Task<bool> ReportScore(int newScore) override {
    scores.push_back(newScore);
    co_return true;
  }
  engine::Task<bool> ReportAchievement(std::string id) override {
    achievements.push_back(id);
    co_return true;
  }
  std::vector<int> scores;
  std::vector<std::string> achievements;
};

// The device's save database, whose writes can be made to fail.
class FlakyDatabase : public GameDatabase {
 public:
  // While failing is set, nothing is written, and the failure is reported both ways: through the
  // callback, if one was given, and through the return value. Otherwise the call goes on to the
  // real database with its callback.
  bool SavePlayerData(const PlayerData& record, Saved saved = {}) override {
    if (!failing) return GameDatabase::SavePlayerData(record, std::move(saved));
    if (saved) saved(false);
    return false;
  }
  bool failing = false;
};

class SignIn : public FreshServices {
 protected:
  // Returns a value only so that a member initialiser can call it. Members are initialised in the
  // order they are declared, so registered has to stay below database and account and above scene.
  bool Register() {
    DependencyLocator::Register<IGameDatabase>(database);
    DependencyLocator::Register<ISocialService>(account);
    return true;
  }
  std::shared_ptr<FlakyDatabase> database = std::make_shared<FlakyDatabase>();
  std::shared_ptr<Account> account = std::make_shared<Account>();
  bool registered = Register();  // before the scene, whose player manager takes them
  engine::TestScene scene{"{name: PlayerManager, components: [PlayerManager]}"};
  // Refers to a component owned by scene, so it is declared after it and is valid only while the
  // scene keeps that component.
  PlayerManager& players = *scene["PlayerManager"].GetComponent<PlayerManager>();
};

TEST_F(SignIn, TheLocalRecordTakesOnTheAccountAndReportsItsProgress) {
  players.Initialize();
  players.UpdateWithAchievement("Wings", 1, false);
  engine::Task<> signIn = players.ProcessAuthentication();
  scene.RunTicks(2);
  EXPECT_EQ(players.GetCurrentPlayerID(), "G:1");
  EXPECT_EQ(players.GetCurrentPlayerName(), "Ada");
  EXPECT_TRUE(players.CheckIfPlayerIsLinkedToSocialPlatform());
  // The note now names the account, so the next start looks for the account's record and not the
  // default one.
  EXPECT_EQ(engine::StoredSettings::Instance().GetString("PrevPID"), "G:1");
  // The record moves instead of being copied: it exists under the account's ID and no longer under
  // the default one.
  EXPECT_TRUE(database->CheckIfPlayerFileRecordExists("G:1"));
  EXPECT_FALSE(database->CheckIfPlayerFileRecordExists("DEFAULT_PLAYER"));
  // Progress made before the sign-in is sent afterwards: the star total once, and the achievement
  // already in the record.
  EXPECT_EQ(account->scores.size(), 1u);
  EXPECT_EQ(account->achievements, std::vector<std::string>{"Wings"});
}

TEST_F(SignIn, TheDefaultRecordStaysWhenItCouldNotBeSavedUnderTheAccount) {
  players.Initialize();
  players.currentPlayerRecord->levelRecords.emplace_back("L1");
  players.UpdateWithLevelCompleted("L1");
  // Set only now, after the completed level has been saved under the default ID, so just the save
  // under the account's ID fails.
  database->failing = true;
  engine::ExpectErrorLog("could not be saved as G:1");
  engine::Task<> signIn = players.ProcessAuthentication();
  scene.RunTicks(2);
  // The session goes on under the account although the save failed. The default file has to stay,
  // because it is the only stored copy of the progress.
  EXPECT_EQ(players.GetCurrentPlayerID(), "G:1");
  EXPECT_TRUE(database->CheckIfPlayerFileRecordExists("DEFAULT_PLAYER"));
  EXPECT_FALSE(database->CheckIfPlayerFileRecordExists("G:1"));

  // The next start finds no record of the account it noted, and takes the kept one.
  database->failing = false;
  engine::TestScene next("{name: PlayerManager, components: [PlayerManager]}");
  PlayerManager& again = *next["PlayerManager"].GetComponent<PlayerManager>();
  again.Initialize();
  // A newly made record would have no L1, so finding it proves that the kept default record was
  // loaded.
  ASSERT_NE(again.GetLevelRecord("L1"), nullptr);
  EXPECT_TRUE(again.GetLevelRecord("L1")->hasBeenCompleted);
}

TEST_F(SignIn, AnAccountsOwnRecordIsNeverWrittenOver) {
  PlayerData own;
  own.playerID = "G:1";
  own.name = "Ada";
  own.levelRecords.emplace_back("L1");
  own.levelRecords[0].hasBeenCompleted = true;
  // The account's record is stored before the manager starts, so at sign-in there are two records:
  // this one and the device's default.
  ASSERT_TRUE(database->SavePlayerData(own));
  players.Initialize();  // the device's default record
  engine::Task<> signIn = players.ProcessAuthentication();
  scene.RunTicks(2);
  // The switch waits for the main menu; meanwhile neither record has changed hands.
  EXPECT_EQ(players.GetCurrentPlayerID(), "DEFAULT_PLAYER");
  // Stays empty if the database finds no record, so a missing record and a changed one fail at
  // different checks.
  std::optional<PlayerData> stored;
  database->NewLoadPlayerData("G:1", [&](PlayerData& record) { stored = record; });
  ASSERT_TRUE(stored);
  // The default record has no levels in this test. Had it been written over the account's, L1
  // would be gone.
  ASSERT_EQ(stored->levelRecords.size(), 1u);
  EXPECT_TRUE(stored->levelRecords[0].hasBeenCompleted);
}

}  // namespace
}  // namespace game
