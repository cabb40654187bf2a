/*
 * Checks how levels are looked up, suggested, started and configured, on a small catalogue built
 * in code. GameManager keeps a current level as an id and an index together and answers most
 * queries from its LevelStackObject, which is also tested alone for prerequisite chains and remote
 * ad settings. Error logs are captured where a refused request must leave the previous state
 * standing.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/testing/expected_errors.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_stack_object.h"

namespace game {
namespace {

// The ad fields stay at their defaults, Always and FullScreen, which the remote settings test
// relies on. An order of -1 puts a level outside the suggested sequence.
LevelDefinition Level(const char* id, int order, const char* prerequisite = "") {
  LevelDefinition level;
  level.levelID = id;
  level.name = std::string("Name of ") + id;
  level.sceneFileName = std::string(id) + "_Scene";
  level.suggestedCompletionOrder = order;
  level.prerequisiteLevelID = prerequisite;
  return level;
}

// A game manager over a catalogue of five levels: two share the suggested order 1.
class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() {
    auto stack = std::make_shared<LevelStackObject>();
    // List position is the level index used throughout: TUTORIAL 0, FIRST 1, SECOND 2, ALSO_SECOND
    // 3, THIRD 4.
    stack->levels = {Level("TUTORIAL", -1), Level("FIRST", 0), Level("SECOND", 1, "FIRST"),
                     Level("ALSO_SECOND", 1, "FIRST"), Level("THIRD", 2, "SECOND")};
    // A borrowed pointer: the asset given to the manager below keeps the catalogue alive after the
    // local shared pointer is gone.
    catalogue = stack.get();
    world.CreateScene("Main");
    engine::SceneObject& object = world.CreateObject("GameManager");
    // Inactive until levelStack is set, so the manager wakes with its catalogue in place.
    object.SetActive(false);
    manager = &object.AddComponent<GameManager>();
    manager->levelStack = engine::Asset<LevelStackObject>(stack, "levels");
    object.SetActive(true);
  }

  engine::World world;
  LevelStackObject* catalogue = nullptr;
  GameManager* manager = nullptr;
};

TEST_F(CatalogueTest, SuggestsTheFirstLevelOfTheNextOrderAndNothingOutsideTheOrder) {
  manager->SetCurrentLevel("FIRST");
  // FIRST has order 0, so order 1 is wanted; SECOND comes before ALSO_SECOND in the list and wins.
  EXPECT_EQ(manager->GetSuggestedLevelID(), "SECOND");
  manager->SetCurrentLevel("THIRD");
  EXPECT_EQ(manager->GetSuggestedLevelID(), "");
  manager->SetCurrentLevel("TUTORIAL");
  // Adding one to -1 would lead to FIRST at order 0, but a level outside the order gets no
  // suggestion.
  EXPECT_EQ(manager->GetSuggestedLevelID(), "");
  // An index beyond the five levels gives an empty id instead of a read past the list.
  manager->currentLevelIndex = 17;
  EXPECT_EQ(manager->GetSuggestedLevelID(), "");
}

TEST_F(CatalogueTest, AnswersLookUpsWithTheDefaultsOfEachQuery) {
  EXPECT_EQ(manager->GetLevelLevelID("SECOND_Scene"), "SECOND");
  EXPECT_EQ(manager->GetLevelLevelID("Nowhere"), "UNKNOWN");
  // The manager answers 0 for an unknown scene, which is also TUTORIAL's index; only the
  // catalogue's -1 tells a missing level apart.
  EXPECT_EQ(manager->GetLevelIndex("Nowhere"), 0);
  EXPECT_EQ(catalogue->GetLevelIndex("Nowhere"), -1);
  EXPECT_EQ(manager->GetLevelName(1), "Name of FIRST");
  EXPECT_EQ(manager->GetLevelName(9), "No Name Set");
  // The lookup by id reports a missing level as no value, while the lookup by index above falls
  // back to a fixed text.
  EXPECT_EQ(manager->GetLevelName(std::string_view("Nowhere")), std::nullopt);
  EXPECT_EQ(manager->GetLevelCount(), 5);
  EXPECT_TRUE(manager->IsLevelUnlocked("FIRST"));  // always unlocked by default
  EXPECT_FALSE(manager->IsLevelUnlocked("Nowhere"));
  EXPECT_TRUE(manager->IsLevelAvailableToPlay("THIRD"));
  EXPECT_TRUE(manager->IsLevelResourceAvailable("THIRD"));
  EXPECT_FALSE(manager->HasAllLevelsBeenCompleted());  // no player record
}

TEST_F(CatalogueTest, KeepsTheCurrentLevelWhenAStartCannotBeMade) {
  manager->SetCurrentLevel("SECOND");
  std::vector<std::string> errors;
  const auto sink = engine::log::AddSink([&](engine::log::Level level, std::string_view m) {
    if (level == engine::log::Level::Error) errors.emplace_back(m);
  });
  engine::ExpectErrorLog("GameManager: no level Nowhere in the catalogue");
  engine::ExpectErrorLog("GameManager PlayLevel: no level at index 42");
  manager->PlayLevel(std::string("Nowhere"));
  manager->PlayLevel(42);
  // While a start is under way, a further request is dropped without an error, even for a level
  // that exists. That is why two errors are expected from three calls.
  manager->gameState = GameManager::GameState::StartingGameState;
  manager->PlayLevel(std::string("THIRD"));
  engine::log::RemoveSink(sink);

  EXPECT_EQ(manager->currentLevelID, "SECOND");
  EXPECT_EQ(manager->currentLevelIndex, 2);
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(CatalogueTest, AStartKeepsTheLevelIdWithItsIndexAndLeavesNoReplayBehind) {
  // A start button calls StartNewGame with the index it chose and the id of the last level.
  manager->SetCurrentLevel("FIRST");
  // Changes the index alone, leaving the id at FIRST. StartNewGame goes by the index and brings
  // the id into line with it.
  manager->currentLevelIndex = 3;
  manager->StartNewGame();
  EXPECT_EQ(manager->currentLevelID, "ALSO_SECOND");

  // A restart from a checkpoint, then a quit: the next level chosen is no replay.
  manager->gameState = GameManager::GameState::MainMenu;
  manager->m_isReplay = true;
  manager->SetReplayCheckpointId("Two");
  // The state is back at MainMenu, so this request is accepted, unlike one made in
  // StartingGameState. It clears the replay flag and the checkpoint together.
  manager->PlayLevel(std::string("THIRD"));
  EXPECT_EQ(manager->currentLevelIndex, 4);
  EXPECT_FALSE(manager->IsReplay());
  EXPECT_TRUE(manager->m_replayCheckpointID.empty());
}

TEST_F(CatalogueTest, RecordsAReplayCheckpointAfterTheLevelId) {
  manager->SetCurrentLevel("THIRD");
  // The current level has to be set first, because its id becomes the prefix of the stored
  // checkpoint.
  manager->SetReplayCheckpointId("Three");
  EXPECT_EQ(manager->m_replayCheckpointID, "THIRD_Three");
}

TEST(LevelStackObject, FollowsThePrerequisiteChainAndStopsAtALoop) {
  LevelStackObject stack;
  stack.levels = {Level("A", 0), Level("B", 1, "A"), Level("C", 2, "B"), Level("X", 3, "Y"),
                  Level("Y", 4, "X")};
  // The nearest prerequisite comes first, and the level asked about is not part of the result.
  EXPECT_EQ(stack.GetPrequisiteLevelIDs("C"), (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(stack.GetPrequisiteLevelIDs("A").empty());
  // X needs Y and Y needs X again, so the walk ends before it returns to its starting level.
  EXPECT_EQ(stack.GetPrequisiteLevelIDs("X"), (std::vector<std::string>{"Y"}));
  EXPECT_THROW(stack.GetLevelDefinition("Nowhere"), std::out_of_range);
}

TEST(LevelStackObject, TakesRemoteAdSettingsInAnyCaseAndIgnoresUnknownOnes) {
  LevelStackObject stack;
  stack.levels = {Level("A", 0), Level("B", 1)};
  // Keys join the level id with the setting's name. A gets two usable values, the first in lower
  // case; B gets one unknown word and one ad type that is refused.
  const std::map<std::string, std::string> remote = {{"A_ALLOW_ADS", "onreplay"},
                                                     {"A_AD_TYPE", "Banner"},
                                                     {"B_ALLOW_ADS", "sometimes"},
                                                     {"B_AD_TYPE", "REWARDED"}};
  std::vector<std::string> errors;
  const auto sink = engine::log::AddSink([&](engine::log::Level level, std::string_view m) {
    if (level == engine::log::Level::Error) errors.emplace_back(m);
  });
  engine::ExpectErrorLog("Exception failed for UpdateWithRemoteSettings: sometimes");
  engine::ExpectErrorLog("Exception failed for UpdateWithRemoteSettings: REWARDED");
  stack.UpdateWithRemoteSettings([&](const std::string& key) {
    auto found = remote.find(key);
    return found == remote.end() ? std::string() : found->second;
  });
  engine::log::RemoveSink(sink);

  EXPECT_EQ(stack.levels[0].allowAds, LevelDefinition::AllowAds::OnReplay);
  EXPECT_EQ(stack.levels[0].adType, AdType::Banner);
  // A refused value leaves the field as it was, here the default.
  EXPECT_EQ(stack.levels[1].allowAds, LevelDefinition::AllowAds::Always);
  EXPECT_EQ(stack.levels[1].adType, AdType::FullScreen);  // rewarded ads are not set remotely
  // The order shows that a level's ad permission is handled before its ad type.
  EXPECT_EQ(errors,
            (std::vector<std::string>{"Exception failed for UpdateWithRemoteSettings: sometimes",
                                      "Exception failed for UpdateWithRemoteSettings: REWARDED"}));
}

}  // namespace
}  // namespace game
