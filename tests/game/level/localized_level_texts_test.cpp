// A level's mission and fail texts in the player's language: filled from the rows the level
// names, again when the language changes, and never over a fail text that a failed objective
// has put in their place. Then each shipped level, opened in a language other than English.

#include "game/level/flow/localized_level_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/enum.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/language.h"
#include "game/core/text/text_database.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "level_scene_text.h"

namespace game {
namespace {

void UseLanguage(const char* language) {
  engine::StoredSettings::Instance().SetString("languagePref", language);
}

TextDatabaseData Row(const char* id, const char* english, const char* german,
                     const char* japanese) {
  TextDatabaseData row;
  row.FieldID = id;
  row.English = {english};
  row.German = {german};
  row.Japanese = {japanese};
  return row;
}

// A level manager with its seven states, and the component with the rows given.
std::string LevelManagerWith(const std::string& manager, const std::string& texts) {
  return R"(
    - name: LevelManager
      components:
        - LevelManager: )" +
         manager + R"(
        - LocalizedLevelTexts: )" +
         texts + R"(
      children:
)" + std::string(testing::kLevelStates) +
         "\n";
}

class LocalizedLevelTextsTest : public ::testing::Test {
 protected:
  LocalizedLevelTextsTest() {
    auto texts = std::make_shared<TextDatabase>();
    texts->dataArray = {Row("Mission", "Escort her.", "Geleite sie.", "護衛せよ。"),
                        Row("Fail", "She was boarded.", "Sie wurde geentert.", "乗り込まれた。")};
    TextDatabase::Instance = texts;
    TextDatabase::state = TextDatabase::State::Ready;
    UseLanguage("German");
  }
  ~LocalizedLevelTextsTest() override {
    engine::StoredSettings::Instance().DeleteKey("languagePref");
  }

  LevelManager& Level(engine::TestScene& scene) {
    return *scene["LevelManager"].GetComponent<LevelManager>();
  }
};

TEST_F(LocalizedLevelTextsTest, FillsBothTextsInTheLanguageAndAgainWhenItChanges) {
  engine::TestScene scene(
      LevelManagerWith(R"({levelStateFSM: States, missionText: "", failText: ""})",
                       R"({missionText: {FieldID: Mission}, failText: {FieldID: Fail}})"));
  EXPECT_EQ(Level(scene).missionText, "Geleite sie.");
  EXPECT_EQ(Level(scene).failText, "Sie wurde geentert.");

  UseLanguage("Japanese");
  GameSystems::OnLanguageChanged.Raise();
  EXPECT_EQ(Level(scene).missionText, "護衛せよ。");
  EXPECT_EQ(Level(scene).failText, "乗り込まれた。");

  UseLanguage("French");  // a language the rows lack: their English, not the last language's
  GameSystems::OnLanguageChanged.Raise();
  EXPECT_EQ(Level(scene).missionText, "Escort her.");
}

// The player pauses after the objective has failed and changes the language: the objective's
// reason stays, the level's own words follow the new language.
TEST_F(LocalizedLevelTextsTest, KeepsAFailTextPutInItsPlaceThroughALanguageChange) {
  engine::TestScene scene(
      LevelManagerWith(R"({levelStateFSM: States})",
                       R"({missionText: {FieldID: Mission}, failText: {FieldID: Fail}})"));
  Level(scene).failText = "Der Hubschrauber ging verloren.";
  UseLanguage("Japanese");
  GameSystems::OnLanguageChanged.Raise();
  EXPECT_EQ(Level(scene).failText, "Der Hubschrauber ging verloren.");
  EXPECT_EQ(Level(scene).missionText, "護衛せよ。");
}

TEST_F(LocalizedLevelTextsTest, LeavesATextWithoutARowOrWithAnUnknownRowAsAuthored) {
  engine::ExpectErrorLog("TextDatabse GetLocalizedText Error");
  engine::TestScene scene(LevelManagerWith(R"({levelStateFSM: States, missionText: "Stay up."})",
                                           R"({failText: {FieldID: NoSuchRow}})"));
  EXPECT_EQ(Level(scene).missionText, "Stay up.");
  EXPECT_EQ(Level(scene).failText, "Fail Text");
}

TEST_F(LocalizedLevelTextsTest, WaitsForTheDatabaseOfALevelOpenedOnItsOwn) {
  std::shared_ptr<TextDatabase> texts = TextDatabase::Instance;
  TextDatabase::state = TextDatabase::State::Loading;
  engine::TestScene scene(LevelManagerWith(R"({levelStateFSM: States, missionText: ""})",
                                           R"({missionText: {FieldID: Mission}})"));
  scene.RunTicks(2);
  EXPECT_EQ(Level(scene).missionText, "");
  TextDatabase::state = TextDatabase::State::Ready;
  scene.RunTicks(2);
  EXPECT_EQ(Level(scene).missionText, "Geleite sie.");
}

// Each shipped level, opened in a language other than English as a developer opens it, with the
// main scene beside it: what its failed screen and its mission text would say is in that
// language, and is not the English.
struct ShippedLevel {
  const char* id;
  Language language;
  bool asksBeforeTheGameIsUp = false;  // an escort's ship joins the level before the game is up
};

class ShippedLevelTexts : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(ShippedLevelTexts, AreInThePlayersLanguage) {
  const ShippedLevel level = GetParam();
  engine::ExpectErrorLog("no level UNKNOWN in the catalogue");
  if (level.asksBeforeTheGameIsUp)
    engine::ExpectErrorLog(
        "LevelStats OnAddLevelObjectToGame will fail as GameSystems are not ready");
  const std::string language(engine::EnumName(level.language));
  UseLanguage(language.c_str());
  const std::string text = testing::ShippedLevelText(level.id);
  engine::TestScene scene(text);
  ASSERT_TRUE(scene.Eventually(30, [] { return LevelSystems::isReady; }));
  ASSERT_TRUE(TextDatabase::IsReady());
  const LevelManager& manager = *LevelSystems::LevelManager();

  for (const auto& [field, shown] : {std::pair{"LevelMission_", manager.missionText},
                                     std::pair{"LevelFail_", manager.failText}}) {
    const std::string key = field + std::string(level.id);
    const std::vector<std::string> translated =
        TextDatabase::Instance->GetLocalizedText(key, level.language);
    const std::vector<std::string> english =
        TextDatabase::Instance->GetLocalizedText(key, Language::English);
    ASSERT_FALSE(translated.empty()) << key;
    ASSERT_FALSE(english.empty()) << key;
    EXPECT_EQ(shown, translated.front()) << key << " in " << language;
    EXPECT_NE(shown, english.front()) << key << " in " << language;
    EXPECT_FALSE(shown.empty()) << key;
  }
  engine::StoredSettings::Instance().DeleteKey("languagePref");
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ShippedLevelTexts,
                         ::testing::Values(ShippedLevel{"TUTORIAL", Language::German},
                                           ShippedLevel{"FIRST_WATCH", Language::Japanese, true},
                                           ShippedLevel{"ICE_LANE", Language::Spanish, true},
                                           ShippedLevel{"SKY_THIEVES", Language::French, true},
                                           ShippedLevel{"TARROW_CUT", Language::Korean},
                                           ShippedLevel{"THE_FLEET", Language::Portuguese, true},
                                           ShippedLevel{"LIGHTHOUSE_RUN", Language::Italian},
                                           ShippedLevel{"WRECKERS_BAY", Language::German},
                                           ShippedLevel{"HOMEWARD", Language::Japanese, true}),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace game
