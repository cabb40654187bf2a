// The game's own text table, as shipped: every key that content asks for is in it, and each
// translation has a line for every English line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/content/content_library.h"
#include "engine/scene/world.h"
#include "engine/testing/game_content.h"
#include "game/core/text/text_database.h"

namespace game {
namespace {

const std::filesystem::path kContent = engine::GameContentFolder();

// Loads the shipped table once per test; the tick in the constructor is needed because the table
// becomes ready in a tick after LoadDatabase, not during the call.
class ShippedTexts : public ::testing::Test {
 protected:
  ShippedTexts() : library(kContent) {
    world.CreateScene("Test");
    TextDatabase::LoadDatabase();
    world.Tick();
  }

  engine::World world;
  engine::ContentLibrary library;
};

TEST_F(ShippedTexts, HoldEveryKeyThatScenesAndTemplatesAskFor) {
  ASSERT_TRUE(TextDatabase::IsReady());
  // `fieldID: Key` on labels and in-game texts and `FieldID: Key` of a text given in place,
  // anywhere in a scene or a template.
  const std::regex key(R"re(\b[fF]ieldID:\s*"?([A-Za-z0-9_]+)"?)re");
  // A set names a key once per file however often it is missing there, while asked counts every
  // match.
  std::set<std::string> missing;
  int asked = 0;
  for (const char* folder : {"scenes", "templates"}) {
    // The recursive iterator throws on a folder that does not exist.
    if (!std::filesystem::exists(kContent / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent / folder)) {
      if (entry.path().extension() != ".yaml") continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      // Kept in a named string because the regex iterator points into it throughout the loop.
      const std::string yaml = text.str();
      for (std::sregex_iterator it(yaml.begin(), yaml.end(), key), end; it != end; ++it) {
        ++asked;
        // Group 1 is the key without quotes: both fieldID: Greeting and fieldID: "Greeting" give
        // Greeting.
        const std::string id = (*it)[1];
        if (!TextDatabase::Instance->HasLocalizedText(id, Language::English))
          missing.insert(entry.path().filename().string() + ": " + id);
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing) << " of " << asked;
}

TEST_F(ShippedTexts, HaveTheKeysTheCodeBuildsAndEvenTranslations) {
  // Must be fatal, since the next line reads the instance.
  ASSERT_TRUE(TextDatabase::IsReady());
  const TextDatabase* table = TextDatabase::Instance.get();
  // Keys put together in code do not appear in the scenes, so the content scan cannot find them
  // and samples are listed by hand.
  for (const char* id :
       {"LevelName_TUTORIAL", "LevelName_FIRST_WATCH", "LevelName_HOMEWARD", "Language_English",
        "Language_Japanese", "Settings_QualityLevel_0", "Settings_QualityLevel_1",
        "Achievement_Wings_Title", "ControlScheme_DisplayName_KeyboardMouse",
        "ControlScheme_DisplayName_XboxController"})
    EXPECT_TRUE(table->HasLocalizedText(id, Language::English)) << id;
  std::set<std::string> seen;
  for (const TextDatabaseData& row : table->dataArray) {
    // A look-up takes the first row with a key, so a second row under that key would never be
    // shown.
    EXPECT_TRUE(seen.insert(row.FieldID).second) << "twice: " << row.FieldID;
    EXPECT_FALSE(row.English.empty()) << row.FieldID;
    // A translation may be absent, as the look-up then uses English, but not partial: against
    // three English lines, two German ones fail and none pass.
    for (const auto* lines : {&row.German, &row.French, &row.Spanish, &row.Italian, &row.Portuguese,
                              &row.Japanese, &row.Korean})
      EXPECT_TRUE(lines->empty() || lines->size() == row.English.size()) << row.FieldID;
  }
}

}  // namespace
}  // namespace game
