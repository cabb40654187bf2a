/*
 * Checks how PlayerManager creates, loads and updates the local player's record, and how
 * PlayerData passes through its save format. The plain fixture runs the manager alone and calls
 * Initialize itself, while the catalogue fixture lets the start-up chain do it, so that the level
 * list takes part. Scenes in one test share a database, so a second scene acts as the next start
 * of the game and shows what was really saved. The last tests use PlayerData and its codec
 * directly, without a manager.
 */
#include "game/progress/player_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "../core/fresh_game_data.h"
#include "../partial_start.h"
#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/data/game_database.h"
#include "game/core/flow/game_manager.h"
#include "game/core/services/dependency_locator.h"
#include "game/progress/player_data.h"
#include "game/services/i_social_service.h"
#include "game/ui/gui_system.h"

namespace game {
namespace {

using engine::TestScene;

constexpr const char* kPlayers = R"(
    name: PlayerManager
    components: [PlayerManager]
)";

class PlayerManagerTest : public FreshGameData {
 protected:
  // Registering a null social service replaces whatever was registered before, so no account can
  // take over the record in these tests.
  PlayerManagerTest() {
    database = std::make_shared<GameDatabase>();
    DependencyLocator::Register<IGameDatabase>(database);
    DependencyLocator::Register<ISocialService>(nullptr);
  }
  // No game manager is present in these scenes to initialise the player manager, so it is done
  // here.
  PlayerManager& StartPlayers(TestScene& scene) {
    PlayerManager& players = *scene["PlayerManager"].GetComponent<PlayerManager>();
    players.Initialize();
    return players;
  }
  static ScoreRecord Result(float quality) {
    ScoreRecord record;
    record.executionQuality = quality;
    return record;
  }

  std::shared_ptr<GameDatabase> database;
};

TEST_F(PlayerManagerTest, AFirstRunMakesSavesAndNotesTheDefaultPlayer) {
  TestScene scene(kPlayers);
  PlayerManager& players = StartPlayers(scene);
  ASSERT_TRUE(players.CheckIfAPlayerRecordIsLoaded());
  EXPECT_TRUE(players.isReady());
  EXPECT_EQ(players.GetCurrentPlayerID(), "DEFAULT_PLAYER");
  EXPECT_EQ(players.GetCurrentPlayerName(), "Kestle Vantorr");
  EXPECT_TRUE(players.HasPlayerSettingForKey("FirstSessionDate"));
  // This note tells the next start whose record to load.
  EXPECT_EQ(engine::StoredSettings::Instance().GetString("PrevPID"), "DEFAULT_PLAYER");
  EXPECT_TRUE(database->CheckIfPlayerFileRecordExists("DEFAULT_PLAYER"));
}

TEST_F(PlayerManagerTest, TheDefaultPlayersRecordIsLoadedEvenWhenTheNoteOfItIsLost) {
  {
    TestScene scene(kPlayers);
    PlayerManager& players = StartPlayers(scene);
    players.currentPlayerRecord->levelRecords.emplace_back("L1");
    players.UpdateWithLevelCompleted("L1");
  }
  // Without the note the manager has to try the default ID by itself. If it took this for a first
  // run, it would make a new record without L1.
  engine::StoredSettings::Instance().DeleteKey("PrevPID");
  TestScene scene(kPlayers);
  PlayerManager& players = StartPlayers(scene);
  ASSERT_NE(players.GetLevelRecord("L1"), nullptr);
  EXPECT_TRUE(players.GetLevelRecord("L1")->hasBeenCompleted);
}

TEST_F(PlayerManagerTest, KeepsTheBestQualityOfACompletedLevelAndAnyResultOfAnUncompletedOne) {
  TestScene scene(kPlayers);
  PlayerManager& players = StartPlayers(scene);
  players.currentPlayerRecord->levelRecords = {LevelRecord("L1"), LevelRecord("L2")};
  // Refers to an element inside the levelRecords vector, so no level may be added or removed while
  // it is in use.
  LevelRecord& level = *players.GetLevelRecord("L2");

  players.ReportNewLevelScoreRecord("L2", Result(0.7f));  // a failed first attempt
  EXPECT_FLOAT_EQ(level.scoreRecord.executionQuality, 0.7f);
  // The lower result replaces 0.7 because the level is not completed yet; the best-result rule
  // starts to apply with the completion below.
  players.ReportNewLevelScoreRecord("L2", Result(0.5f));  // never completed: any result
  EXPECT_FLOAT_EQ(level.scoreRecord.executionQuality, 0.5f);
  players.UpdateWithLevelCompleted("L2");

  // Put back to 0 so that the next report has something visible to change: L2 is at index 1.
  players.currentPlayerRecord->lastCompletedLevel = 0;
  // An equal result leaves the quality at 0.5 but still marks L2 as the last completed level.
  players.ReportNewLevelScoreRecord("L2", Result(0.5f));
  EXPECT_FLOAT_EQ(level.scoreRecord.executionQuality, 0.5f);
  EXPECT_EQ(players.currentPlayerRecord->lastCompletedLevel, 1);
  // Of the next two results 0.4 is below the kept 0.5 and is dropped, while 0.6 is above it and
  // replaces it.
  players.ReportNewLevelScoreRecord("L2", Result(0.4f));
  EXPECT_FLOAT_EQ(level.scoreRecord.executionQuality, 0.5f);
  players.ReportNewLevelScoreRecord("L2", Result(0.6f));
  EXPECT_FLOAT_EQ(level.scoreRecord.executionQuality, 0.6f);

  // What was kept is what the next start finds.
  TestScene again(kPlayers);
  // This manager reads its record through the same database, so it sees 0.6 only if the
  // improvement was saved when it was reported.
  PlayerManager& reloaded = StartPlayers(again);
  ASSERT_NE(reloaded.GetLevelRecord("L2"), nullptr);
  EXPECT_FLOAT_EQ(reloaded.GetLevelRecord("L2")->scoreRecord.executionQuality, 0.6f);
}

TEST_F(PlayerManagerTest, SettingsKeepTheirPlaceAndMissingOnesGetDefaults) {
  TestScene scene(kPlayers);
  PlayerManager& players = StartPlayers(scene);
  int updates = 0;
  PlayerManager::OnPlayerSettingsUpdated.Add(&players, [&] { ++updates; });
  players.UpdatePlayerSettingsForKeyValue("S_C_S", "Classic");
  players.UpdatePlayerSettingsForKeyValue("C_S_Classic", "0.5");
  players.UpdatePlayerSettingsForKeyValue("S_C_S", "Modern");
  // Each call counts as an update, including the third, which changes a key that already exists.
  EXPECT_EQ(updates, 3);
  PlayerData& data = *players.currentPlayerRecord;
  EXPECT_EQ(players.GetPlayerSettingsForKey("S_C_S"), "Modern");
  // This key was not set in the test, so the answer is its default.
  EXPECT_EQ(players.GetPlayerSettingsForKey("L_T_G"), "False");
  EXPECT_TRUE(players.HasPlayerSettingForKey("VERSION"));
  players.DeleteSettingsKey("S_C_S");
  // Keys and values are two lists matched by index. Deleting a key has to remove the same index
  // from both; otherwise the settings behind it, such as C_S_Classic, would be paired with the
  // wrong value.
  ASSERT_EQ(data.settingsKeys.size(), data.settingsValues.size());
  EXPECT_EQ(players.GetPlayerSettingsForKey("C_S_Classic"), "0.5");
}

// The player manager beside the game manager and its two-level catalogue, bound in the registry
// as the start-up chain binds them, in the main menu. `Start` runs the chain, whose game manager
// initialises the player manager.
class PlayerManagerCatalogue : public FreshGameData {
 protected:
  // GameManager's levelStack refers to the levels data by name, so the data is added here, before
  // Start builds the scene. The order of its entries gives each level its index: TUTORIAL 0, FIRST
  // 1.
  PlayerManagerCatalogue() {
    DependencyLocator::Register<IGameDatabase>(database);
    DependencyLocator::Register<ISocialService>(nullptr);
    scene.library().AddDataText("levels", R"(
      type: LevelStackObject
      levels: [{levelID: TUTORIAL, sceneFileName: Tutorial}, {levelID: FIRST, sceneFileName: First}]
    )");
  }
  void Start() {
    // The start-up chain binds the registry, then stops for want of the other subsystems.
    ExpectAStartThatStopsForWantOfSubsystems();
    scene.Build();
    scene["GUISystem"].GetComponent<GUISystem>()->isReady = true;
    scene.RunTicks(3);
    // A failed ASSERT in a helper leaves only the helper, so a test that calls Start would still
    // go on to its next line.
    ASSERT_TRUE(players().isReady());
  }
  // Looked up at each call and not kept as a reference member, because the scene is not built
  // until Start runs.
  PlayerManager& players() { return *scene["PlayerManager"].GetComponent<PlayerManager>(); }

  std::shared_ptr<GameDatabase> database = std::make_shared<GameDatabase>();
  engine::TestScene scene{R"(
    - {name: GameSystems, components: [GameSystems: {}]}
    - {name: ScreenManager}
    - {name: GUISystem, components: [GUISystem: {}]}
    - name: GameManager
      components: [GameManager: {levelStack: levels}, GameObjectStateMachine: {}]
    - {name: PlayerManager, components: [PlayerManager: {}]}
  )"};
};

TEST_F(PlayerManagerCatalogue, ALevelRecordSavedWithoutAnIdTakesTheIdOfItsPlace) {
  PlayerData saved;
  saved.playerID = "DEFAULT_PLAYER";
  // The second record has no ID, and the second level in the catalogue is FIRST, so that is the ID
  // it has to receive. Without it, the lookups by FIRST below would find nothing.
  saved.levelRecords = {LevelRecord("TUTORIAL"), LevelRecord("")};
  // Has to be saved before Start, because the record is loaded and completed from the catalogue
  // during the start-up chain.
  ASSERT_TRUE(database->SavePlayerData(saved));
  Start();
  ASSERT_NE(players().GetLevelRecord("FIRST"), nullptr);
  ScoreRecord won;
  won.executionQuality = 0.8f;
  players().ReportNewLevelScoreRecord("FIRST", won);
  players().UpdateWithLevelCompleted("FIRST");
  EXPECT_TRUE(players().currentPlayerRecord->HasLevelBeenCompleted("FIRST"));
  EXPECT_FLOAT_EQ(players().GetLevelRecord("FIRST")->scoreRecord.executionQuality, 0.8f);
}

// A game service with one signed-in account.
class SignedInAccount : public ISocialService {
 public:
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  engine::Task<bool> Login() override { co_return true; }
  bool IsAuthenticated() const override { return true; }
  std::string LocalPlayerId() const override { return "G:1"; }
  std::string LocalPlayerName() const override { return "Ada"; }
  engine::Task<bool> ReportScore(int) override { co_return true; }
};

TEST_F(PlayerManagerCatalogue, AnAccountsRecordFromAnOlderCatalogueGainsTheNewerLevels) {
  PlayerData own;
  own.playerID = "G:1";
  // The account's record knows one level, while the catalogue has two.
  own.levelRecords = {LevelRecord("TUTORIAL")};
  own.levelRecords[0].hasBeenCompleted = true;
  ASSERT_TRUE(database->SavePlayerData(own));
  // Takes the place of the null service from the fixture, before the start-up chain runs.
  DependencyLocator::Register<ISocialService>(std::make_shared<SignedInAccount>());
  Start();
  engine::Task<> signIn = players().ProcessAuthentication();
  // The account already has a record of its own, so the manager switches to that one instead of
  // renaming the default record. Here the game is in the main menu, where the switch may happen.
  ASSERT_TRUE(scene.Eventually(1.0f, [&] { return players().GetCurrentPlayerID() == "G:1"; }));
  ASSERT_NE(players().GetLevelRecord("FIRST"), nullptr);
  ScoreRecord won;
  won.executionQuality = 0.9f;
  players().ReportNewLevelScoreRecord("FIRST", won);
  // The added level has to be a working part of the record: a result reported for it is kept, and
  // the completed TUTORIAL is left as it was.
  EXPECT_FLOAT_EQ(players().GetLevelRecord("FIRST")->scoreRecord.executionQuality, 0.9f);
  EXPECT_TRUE(players().GetLevelRecord("TUTORIAL")->hasBeenCompleted);
}

TEST(PlayerData, SurvivesTheSaveFormatAndRepairsBrokenQualities) {
  PlayerData data;
  data.playerID = "p1";
  data.totalPlayTime = 93.5f;
  data.levelRecords = {LevelRecord("Played"), LevelRecord("Never")};
  data.levelRecords[0].hasBeenPlayed = true;
  data.levelRecords[0].hasBeenCompleted = true;
  // Both levels get a quality that is not a number, but only this one is completed, so the repair
  // has to treat them differently.
  data.levelRecords[0].scoreRecord.executionQuality = std::numeric_limits<float>::quiet_NaN();
  PlayerObjectiveRecord objective;
  objective.name = "Escort";
  objective.countable = true;
  objective.objectiveState = ObjectiveState::Failed;
  data.levelRecords[0].scoreRecord.objectiveRecords.push_back(objective);
  data.levelRecords[1].scoreRecord.executionQuality = std::numeric_limits<float>::quiet_NaN();
  data.UpdateSettings("S_C_S", "Classic");
  data.UpdateWithAchievement("Wings", 1);

  // The codec turns the record into a graph of values, and WriteNrbf turns that into bytes.
  // Reading goes the opposite way, starting from the root of the graph.
  const std::string bytes = engine::nrbf::WriteNrbf(NrbfCodec<PlayerData>::Write(data));
  std::optional<PlayerData> back = NrbfCodec<PlayerData>::Read(engine::nrbf::ReadNrbf(bytes).root);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->playerID, "p1");
  EXPECT_FLOAT_EQ(back->totalPlayTime, 93.5f);
  ASSERT_EQ(back->levelRecords.size(), 2u);
  ASSERT_EQ(back->levelRecords[0].scoreRecord.objectiveRecords.size(), 1u);
  EXPECT_EQ(back->levelRecords[0].scoreRecord.objectiveRecords[0].objectiveState,
            ObjectiveState::Failed);
  EXPECT_TRUE(back->levelRecords[0].scoreRecord.objectiveRecords[0].countable);
  EXPECT_EQ(back->GetSettingForKey("S_C_S"), "Classic");
  ASSERT_NE(back->GetAchievementRecord("Wings"), nullptr);

  // The broken qualities survive the round trip: reading does not repair them, so FixErrors has to
  // be called for that.
  ASSERT_TRUE(back->HasErrors());
  back->FixErrors();
  // A completed level is given full quality, 1, and one that was not completed is given 0.
  EXPECT_FLOAT_EQ(back->levelRecords[0].scoreRecord.executionQuality, 1);
  EXPECT_FLOAT_EQ(back->levelRecords[1].scoreRecord.executionQuality, 0);
  // The average over no levels is not a number, unlike the 0 that MeanCompletedQuality gives, so a
  // caller has to allow for it.
  EXPECT_TRUE(std::isnan(PlayerData().GetAverageLevelRating()));
}

// A key asked for that has no default is stored with no value, which is not an empty text: the
// save writes it as a null, and a null read back (ours or another writer's) stays absent.
TEST(PlayerData, KeepsASettingWithNoValueApartFromAnEmptyOneThroughTheSaveFormat) {
  PlayerData data;
  // Asking is enough to store the key, which makes it the first entry. The empty text set next
  // becomes the second.
  EXPECT_EQ(data.GetSettingForKey("S_C_S"), std::nullopt);
  data.UpdateSettings("C_S_Classic", "");

  const engine::nrbf::Value graph = NrbfCodec<PlayerData>::Write(data);
  // The settings are saved in the layout of a .NET list, whose elements are in the inner array
  // _items.
  const engine::nrbf::Value* values = graph.object->Find("settingsValues")->object->Find("_items");
  ASSERT_EQ(values->array->elements.size(), 2u);
  EXPECT_TRUE(values->array->elements[0].IsNull());
  EXPECT_EQ(values->array->elements[1].AsText(), "");

  std::optional<PlayerData> back =
      NrbfCodec<PlayerData>::Read(engine::nrbf::ReadNrbf(engine::nrbf::WriteNrbf(graph)).root);
  ASSERT_TRUE(back);
  // The getter gives no value both here and for a key it has just added, so the key's presence is
  // checked first, before the getter could add it.
  ASSERT_TRUE(back->HasSettingKey("S_C_S"));
  EXPECT_EQ(back->GetSettingForKey("S_C_S"), std::nullopt);
  EXPECT_EQ(back->GetSettingForKey("C_S_Classic"), "");
  // Writing the record that was read back gives a null again, so repeated loading and saving does
  // not turn the absent value into an empty text.
  EXPECT_TRUE(NrbfCodec<PlayerData>::Write(*back)
                  .object->Find("settingsValues")
                  ->object->Find("_items")
                  ->array->elements[0]
                  .IsNull());
}

}  // namespace
}  // namespace game
