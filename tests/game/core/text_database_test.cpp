/*
 * Tests the text table from loading to look-up, and the choice of language that decides which
 * column is read. A small table is put into a content library as text, LoadDatabase starts the
 * loading, and one world tick finishes it. Look-ups are then checked by their lines and by what
 * they log: a warning when a language falls back to English, an error when the row does not exist.
 */
#include "game/core/text/text_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database_offline_interface.h"
#include "game/core/text/text_database_utility.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// Row 1 has gaps on purpose: no Spanish or Italian, and a German voice that is only a placeholder.
// Row 2 has a line without text, and row 3 repeats the key of row 1 to show which of them wins.
constexpr const char* kTable = R"(
type: TextDatabase
dataArray:
  - {RefNr: 1, FieldID: Greeting, English: [Hello, "<whitespace=3>", "<b>bold</b>"],
     German: [Hallo, "<whitespace=2>", fett], VoiceEnglish: [hello_en], GermanVoice: ["#N/A"],
     French: [Salut], FrenchVoice: [salut_fr]}
  - {RefNr: 2, FieldID: Empty, English: [""]}
  - {RefNr: 3, FieldID: Greeting, English: [Second]}
)";

// The table as content, loaded the way the start-up chain loads it.
class TextDatabaseTest : public ::testing::Test {
 protected:
  TextDatabaseTest() : library(std::filesystem::temp_directory_path()) {
    library.AddDataText("TextDatabase", kTable);
    world.CreateScene("Test");
    // Collects warnings alone; a test that needs errors adds its own sink.
    sink = engine::log::AddSink([this](engine::log::Level level, std::string_view message) {
      if (level == engine::log::Level::Warning) warnings.emplace_back(message);
    });
  }
  // The sink writes into warnings, so it has to go before that member is destroyed; the destructor
  // body runs ahead of the members' own destruction.
  ~TextDatabaseTest() override { engine::log::RemoveSink(sink); }

  // Takes the table through both steps, the load and the tick that completes it. The reference
  // belongs to the static instance, not to the fixture.
  const TextDatabase& Loaded() {
    TextDatabase::LoadDatabase();
    world.Tick();
    EXPECT_TRUE(TextDatabase::IsReady());
    return *TextDatabase::Instance;
  }

  engine::World world;
  engine::ContentLibrary library;
  engine::log::SinkId sink = 0;
  std::vector<std::string> warnings;
};

TEST_F(TextDatabaseTest, BecomesReadyInTheTickAfterLoading) {
  TextDatabase::LoadDatabase();
  EXPECT_TRUE(TextDatabase::IsLoading());
  EXPECT_FALSE(TextDatabase::IsReady());
  world.Tick();
  EXPECT_TRUE(TextDatabase::IsReady());
}

TEST_F(TextDatabaseTest, LooksUpTheFirstRowAndSpacesOutWhiteText) {
  const TextDatabase& table = Loaded();
  // "Hello" and not "Second" shows that the first row wins. The whitespace tag with 3 becomes
  // three spaces, while the bold tag passes through unchanged.
  EXPECT_EQ(table.GetLocalizedText("Greeting", Language::English),
            (Lines{"Hello", "   ", "<b>bold</b>"}));
  EXPECT_EQ(table.GetLocalizedText("Greeting", Language::German), (Lines{"Hallo", "  ", "fett"}));
  EXPECT_TRUE(warnings.empty());
  // The row exists, but its single English line is empty, and that counts as having no text.
  EXPECT_FALSE(table.HasLocalizedText("Empty", Language::English));
  EXPECT_TRUE(table.HasLocalizedText("Greeting", Language::English));
}

TEST_F(TextDatabaseTest, FallsBackToEnglishWithAWarningNamingTheLanguage) {
  const TextDatabase& table = Loaded();
  EXPECT_EQ(table.GetLocalizedText("Greeting", Language::Spanish)[0], "Hello");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "No translation into : Spanish done textDatabaseEntry: Greeting will use English");
}

TEST_F(TextDatabaseTest, UsesEnglishVoicesWhereATranslationHasNoRealClips) {
  const TextDatabase& table = Loaded();
  // A list holding just "#N/A" is treated like a missing one, so German gets the English clip.
  EXPECT_EQ(table.GetLocalizedVoice("Greeting", Language::German), (Lines{"hello_en"}));
  EXPECT_EQ(table.GetLocalizedVoice("Greeting", Language::French), (Lines{"salut_fr"}));
  EXPECT_EQ(table.GetLocalizedVoice("Greeting", Language::Italian), (Lines{"hello_en"}));
  // Two of the three look-ups fall back to English, yet one warning is expected in total.
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(TextDatabaseTest, ReportsAMissingRowAndGivesNothing) {
  const TextDatabase& table = Loaded();
  std::vector<std::string> errors;
  const auto errorSink = engine::log::AddSink([&](engine::log::Level level, std::string_view m) {
    if (level == engine::log::Level::Error) errors.emplace_back(m);
  });
  // This text stops before the language; the full message is compared further down.
  engine::ExpectErrorLog("TextDatabse GetLocalizedText Error: Failed Fetching : Nowhere");
  engine::ExpectErrorLog("GameDatabse GetTextItem Failed: Nowhere");
  engine::ExpectErrorLog("LookUpRefNr for fieldID: Nowhere Failed!");
  EXPECT_TRUE(table.GetLocalizedText("Nowhere", Language::English).empty());
  EXPECT_EQ(table.GetTextItem("Nowhere"), nullptr);
  // Zero is the answer for an unknown key, so it cannot serve as the number of a real row.
  EXPECT_EQ(TextDatabaseOfflineInterface::LookUpRefNr("Nowhere"), 0);
  // Must run before errors goes out of scope. The checks above do not leave the test on failure,
  // so this line is reached.
  engine::log::RemoveSink(errorSink);
  EXPECT_EQ(
      errors,
      (Lines{"TextDatabse GetLocalizedText Error: Failed Fetching : Nowhere Language: English",
             "GameDatabse GetTextItem Failed: Nowhere",
             "LookUpRefNr for fieldID: Nowhere Failed!"}));
  // Gives 1 and not 3: the reference number also comes from the first row with the key.
  EXPECT_EQ(TextDatabaseOfflineInterface::LookUpRefNr("Greeting"), 1);
}

TEST(TextDatabaseUtility, TurnsWhiteSpaceTagsIntoSpaces) {
  // A tag needs the space after "#WS" to be recognised: "#WS" alone stays as text, while "#WS "
  // has no number, counts as zero and becomes an empty line.
  EXPECT_EQ(TextDatabaseUtility::ParseWhiteSpaceTags({"#WS 3", "#WS", "#WS ", "text"}),
            (Lines{"   ", "#WS", "", "text"}));
  EXPECT_EQ(TextDatabaseUtility::GetNumberOfWhiteSpaces("#WS x"), 0);
}

TEST(LocalisationHelper, PrefersASupportedStoredLanguageThenTheDevicesThenEnglish) {
  struct Row {
    const char* stored;
    const char* locale;
    Language preferred;
  };
  // A null stored value means that no choice was made. Catalan leads to Spanish, Dutch has no
  // match and ends in English, and a stored language that is unsupported or unknown gives way to
  // the device's, so "Russian" on a German device yields German.
  const Row rows[] = {
      {nullptr, "ca_ES.UTF-8", Language::Spanish},   {nullptr, "nl_NL.UTF-8", Language::English},
      {"Russian", "de_DE.UTF-8", Language::German},  {"French", "de_DE.UTF-8", Language::French},
      {"Klingon", "it_IT.UTF-8", Language::Italian},
  };
  for (const Row& row : rows) {
    setenv("LC_ALL", row.locale, 1);
    // Removes the previous row's choice, which would otherwise decide this one too.
    engine::StoredSettings::Instance().DeleteKey("languagePref");
    if (row.stored) engine::StoredSettings::Instance().SetString("languagePref", row.stored);
    EXPECT_EQ(LocalisationHelper::PreferredLanguage(), row.preferred) << row.locale;
  }
  // Without a stored choice, texts follow the preferred language rather than English.
  engine::StoredSettings::Instance().DeleteKey("languagePref");
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_EQ(LocalisationHelper::LanguagePreference(), Language::French);
  // The device is still set to French here, so Korean can only come from the saved choice.
  LocalisationHelper::SaveToPlayerPrefs(Language::Korean);
  EXPECT_EQ(LocalisationHelper::LanguagePreference(), Language::Korean);
}

}  // namespace
}  // namespace game
