/*
 * Writes a small content folder to the temporary directory, runs TextFitCheck::Run over it and
 * reads the messages it returns. The fixture keeps the folder's contents in two maps, files and
 * rows, which a test edits before it calls Check(). Check() turns the rows into the text database,
 * writes everything to disk and points the engine at it. Most tests first show that short texts
 * give no error, then lengthen one text and look for the label, field and language in the first
 * message. The active content folder and the asset cache are shared by the whole process, so
 * Check() sets both again on every call.
 */
#include "tools/content/checks/text_fit_check.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/content/content_library.h"
#include "engine/scene/data_asset.h"
#include "engine/storage/data_folder.h"
#include "gui_fonts.h"

namespace game {
namespace {

// German stands first because Check() writes the languages in this order and the tests expect the
// first error to name German. The seven entries are also the seven errors that a text too long in
// every language but English must give.
constexpr const char* kOtherLanguages[] = {"German", "Spanish",    "French", "Japanese",
                                           "Korean", "Portuguese", "Italian"};

// A content folder with the GUI's fonts and one menu of two labels, one of each kind that can
// fail: a heading that shrinks to fit and a note that clips.
class TextFitCheckTest : public ::testing::Test {
 public:
  // Only fills the maps; nothing reaches the disk until Check(). The test's name is part of the
  // folder's name, so tests that run at the same time in separate processes don't delete each
  // other's files.
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder = std::filesystem::temp_directory_path() / ("vantorr-text-fit-" + name);
    AddGuiFonts(files);
    files["templates/Menus/Pane.yaml"] = R"(name: Pane
children:
  - name: Heading
    components: [UILabel: {font: Bold, fontSize: 40, width: 400, height: 50}, AssignTextDatabaseTextToLabel: {fieldID: Pane_Heading, forceUpperCase: true}]
  - name: Note
    components: [UILabel: {fontSize: 30, width: 400, height: 46, overflow: ClampContent}, AssignTextDatabaseTextToLabel: {fieldID: Pane_Note}]
)";
    rows["Pane_Heading"] = {"Sound", "Ton"};
    rows["Pane_Note"] = {"Not connected", "Nicht verbunden"};
  }

  void TearDown() override { std::filesystem::remove_all(folder); }

  // Can be called several times in one test: each call builds the folder anew from the maps as
  // they stand, so a change to rows or files counts from the next call on.
  std::vector<std::string> Check() {
    std::filesystem::remove_all(folder);
    std::string database = "type: TextDatabase\ndataArray:\n";
    // Numbers the rows from 1 in the map's order, which is sorted by FieldID and not by when a
    // test added them.
    int refNr = 1;
    for (const auto& [id, texts] : rows) {
      // Doubled braces come out of fmt as single ones, so the first row begins {RefNr: 1, FieldID:
      // Pane_Heading, English: ["Sound"] and the loop adds , German: ["Ton"] and so on. Texts go
      // between the quotes unescaped, so a test's text must hold no double quote or backslash.
      std::string row =
          fmt::format("  - {{RefNr: {}, FieldID: {}, English: [\"{}\"]", refNr++, id, texts.first);
      for (const char* language : kOtherLanguages)
        row += fmt::format(", {}: [\"{}\"]", language, texts.second);
      // Closes the brace opened by the row's format string. This literal doesn't pass through fmt,
      // so its brace is single.
      database += row + "}\n";
    }
    files["data/TextDatabase.yaml"] = database;
    for (const auto& [path, text] : files) {
      std::filesystem::create_directories((folder / path).parent_path());
      // The stream is a temporary that closes at the end of the statement, so each file is
      // complete on disk before the library reads it.
      std::ofstream(folder / path, std::ios::binary) << text;
    }
    engine::SetContentFolder(folder);
    // Without this, a second Check() in the same test could be answered from assets loaded for the
    // first one, with the old texts.
    engine::DataAssets::ClearCache();
    engine::ContentLibrary library;
    return TextFitCheck::Run(library);
  }

  std::filesystem::path folder;
  // Path relative to the content folder -> the file's whole text. Check() adds the database under
  // its own path, replacing that of an earlier call.
  std::map<std::string, std::string> files;
  // FieldID -> its English text and the text of every other language
  std::map<std::string, std::pair<std::string, std::string>> rows;
};

// Gives an empty string when there are no errors, so comparing with "" prints every message when a
// test fails.
std::string Joined(const std::vector<std::string>& errors) {
  std::string text;
  for (const std::string& error : errors) text += error + "\n";
  return text;
}

TEST_F(TextFitCheckTest, PassesTextsThatFitInEveryLanguage) { EXPECT_EQ(Joined(Check()), ""); }

TEST_F(TextFitCheckTest, NamesTheLabelAndLanguageOfATextThatIsCut) {
  // The note clips its content, so a text of 37 characters in a label 400 wide is reported as cut
  // and not as shrunk.
  rows["Pane_Note"].second = "Kein kompatibler Controller verbunden";
  const std::vector<std::string> errors = Check();
  // An assertion that stops the test, since errors[0] below needs at least one entry.
  ASSERT_EQ(errors.size(), 7u) << Joined(errors);  // every language but English
  EXPECT_NE(errors[0].find("templates/Menus/Pane.yaml: the label Pane/Note with 'Pane_Note' in "
                           "German: it is cut"),
            std::string::npos)
      << errors[0];
}

TEST_F(TextFitCheckTest, NamesAHeadingThatShrinksTooSmallToReadInTheLanguageThatMakesIt) {
  // Two lengths probe both sides of the limit: this one may shrink the heading from size 40 and
  // still pass, while the sentence below shrinks it too far.
  rows["Pane_Heading"].second = "Lautstärke der Musik";
  EXPECT_EQ(Joined(Check()), "") << "a little shrinking is the label's own business";
  rows["Pane_Heading"].second =
      "Lautstärke der Musik, der Geräusche und der Stimmen im Spiel und in allen seinen Menüs";
  const std::vector<std::string> errors = Check();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("the label Pane/Heading with 'Pane_Heading' in German: it shrinks "
                           "from size 40 to"),
            std::string::npos)
      << errors[0];
  EXPECT_NE(errors[0].find("in an 800x600 window"), std::string::npos) << errors[0];
}

TEST_F(TextFitCheckTest, HoldsTheAchievementsThatThePopUpShowsToItsLabels) {
  files["templates/Hud/PopUp.yaml"] = R"(name: PopUp
components: [AchievementPopUp: {titleLabel: Title, descriptionLabel: Text}]
children:
  - {name: Title, components: [UILabel: {font: Bold, fontSize: 34, width: 560, height: 40}]}
  - {name: Text, components: [UILabel: {fontSize: 26, width: 560, height: 34}]}
)";
  // The template names only its two labels and no field, so the check has to pair these rows with
  // them by itself: the title with Title, the earned description with Text.
  rows["Achievement_Wings_Title"] = {"Wings", "Flügel"};
  rows["Achievement_Wings_EarnedDescription"] = {"You finished the school", "Geschafft"};
  EXPECT_EQ(Joined(Check()), "");
  // The title stays short, so the first error can only be about the description.
  rows["Achievement_Wings_EarnedDescription"].second =
      "Du hast die Flugschule mit allen Ringen, dem Schießstand und der Landung abgeschlossen, "
      "und zwar ganz ohne Fehler";
  const std::vector<std::string> errors = Check();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("templates/Hud/PopUp.yaml: the label PopUp/Text with "
                           "'Achievement_Wings_EarnedDescription' in German: it shrinks"),
            std::string::npos)
      << errors[0];
}

TEST_F(TextFitCheckTest, HoldsTheLinesUnderABoardingsCountdownToTheLabelThatSaysThem) {
  files["templates/Hud/Countdown.yaml"] = R"(name: Countdown
components:
  - UILabel: {font: Bold, fontSize: 30, width: 120, height: 36}
  - BoardingCounterLabel: {crewsLabel: Crews, crewsTexts: [{FieldID: Crews2}, {FieldID: Crews3}]}
children:
  - {name: Crews, components: [UILabel: {font: Bold, fontSize: 20, width: 200, height: 30}]}
)";
  rows["Crews2"] = {"2 SKIFFS", "2 BOOTE"};
  rows["Crews3"] = {"3 SKIFFS", "3 BOOTE"};
  EXPECT_EQ(Joined(Check()), "");
  // Lengthens the second entry of crewsTexts and leaves the first short, which shows that the
  // check goes past the head of the list.
  rows["Crews3"].second = "DREI BOOTE LIEGEN LÄNGSSEITS UND ENTERN SIE DREIMAL SO SCHNELL";
  const std::vector<std::string> errors = Check();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("templates/Hud/Countdown.yaml: the label Countdown/Crews with 'Crews3' "
                           "in German"),
            std::string::npos)
      << errors[0];
}

// The failed screen's reason shows a level's own fail text or that of the objective that failed
// it: each is laid out in its label.
TEST_F(TextFitCheckTest, HoldsEveryLevelsAndObjectivesFailTextToTheFailedScreensReason) {
  files["templates/Menus/Failed.yaml"] = R"(name: Failed
children:
  - name: Reason
    components: [UILabel: {fontSize: 32, width: 500, height: 40}, FailTextLabel: {}]
)";
  rows["LevelFail_BAY"] = {"The bay was lost.", "Die Bucht ging verloren."};
  rows["PlayerObjectives_Bay_Escort_Fail"] = {"The ship sank.", "Das Schiff sank."};
  EXPECT_EQ(Joined(Check()), "");
  for (const char* row : {"LevelFail_BAY", "PlayerObjectives_Bay_Escort_Fail"}) {
    // A copy, not a reference, so it still holds the short texts after the row is changed.
    const auto kept = rows[row];
    rows[row].second =
        "Das Schiff ist mitsamt der ganzen Fracht und der Mannschaft in der Bucht gesunken, weil "
        "niemand die Piraten aufgehalten hat";
    const std::vector<std::string> errors = Check();
    ASSERT_FALSE(errors.empty()) << row;
    EXPECT_NE(errors[0].find(fmt::format(
                  "templates/Menus/Failed.yaml: the label Failed/Reason with '{}' in German", row)),
              std::string::npos)
        << errors[0];
    // Puts the short texts back before the next pass. Otherwise the long LevelFail_BAY would still
    // fail then, and errors[0] could name it instead of the objective's row.
    rows[row] = kept;
  }
}

// The flight school's distance check says its words in the in-game text that it makes.
TEST_F(TextFitCheckTest, HoldsTheDistanceChecksWordsToTheTextItMakes) {
  files["templates/Hud/Line.yaml"] = R"(name: Line
components: [UILabel: {fontSize: 38, width: 600, height: 50}]
)";
  // The words and the label are in different templates: FollowMeChecker holds the fields, and the
  // prefab named beside it, Hud/Line, holds the label. The error therefore names this file and
  // object first, then the label Line.
  files["templates/Levels/Check.yaml"] = R"(name: Check
components:
  - InstantiateIngameText: {contentSource: Local, createPrefabEvent: OnCommand, inGameTextPrefab: {template: Hud/Line}}
  - FollowMeChecker: {tooCloseText: {FieldID: Check_TooClose}, tooFarAwayText: {FieldID: Check_TooFar}}
)";
  rows["Check_TooClose"] = {"Too close", "Zu nah"};
  rows["Check_TooFar"] = {"Too far away", "Zu weit weg"};
  EXPECT_EQ(Joined(Check()), "");
  rows["Check_TooFar"].second =
      "Zu weit weg: Flieg sofort viel näher an die Barkasse heran, sonst endet die Flugstunde hier "
      "und jetzt, und der Fluglehrer wartet nicht";
  const std::vector<std::string> errors = Check();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(
      errors[0].find("templates/Levels/Check.yaml: Check: the label Line with 'Check_TooFar' in "),
      std::string::npos)
      << errors[0];
}

TEST_F(TextFitCheckTest, HoldsEachLineOfARadioCallToTheSubtitleItMakesAtTheNarrowestWindow) {
  files["templates/Hud/Subtitle.yaml"] = R"(name: Subtitle
components:
  - UILabel: {fontSize: 36, width: 1400, height: 90}
  - ResizeLabelBasedOnScreenWidth: {percentageOfWidth: 72}
)";
  files["templates/Levels/Call.yaml"] = R"(name: Call
components:
  - InstantiateIngameText: {contentSource: Database, fieldID: Radio_Call, inGameTextPrefab: {template: Hud/Subtitle}}
)";
  // One copy of this line fits the subtitle; the eight joined below don't.
  const std::string longLine =
      "Achtung, Kestle: hinter den Inseln warten Boote, und sie kommen schnell näher";
  rows["Radio_Call"] = {"Boats behind the islands", longLine};
  EXPECT_EQ(Joined(Check()), "");
  rows["Radio_Call"].second.clear();
  for (int i = 0; i < 8; ++i) rows["Radio_Call"].second += longLine + ", ";
  const std::vector<std::string> errors = Check();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("templates/Levels/Call.yaml: the label Call (Subtitle) with "
                           "'Radio_Call' in German: it shrinks from size 36 to"),
            std::string::npos)
      << errors[0];
  // The label's own width of 1400 gives way to the percentage: a 4:3 window 1080 units high is
  // 1440 wide, and 72 per cent of that is 1036.8, rounded to 1037. The height stays at the 90
  // written in the template.
  EXPECT_NE(errors[0].find("to fit 1037x90"), std::string::npos)
      << errors[0] << "\nthe width of 72 per cent of a 4:3 window";
}

}  // namespace
}  // namespace game
