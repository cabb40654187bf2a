/*
 * Tests the localisation check by writing a small, complete content folder to disk and breaking
 * one thing at a time. The files and rows maps hold that folder's contents; a test edits the maps,
 * and Check() writes them out afresh, drops cached data assets and returns the errors found. A
 * table of faults pairs an edit with the messages it must cause, and a parameterised test goes
 * through the table. Edits to the maps have no effect until Write() has run.
 */
#include "tools/content/checks/localisation_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/content/content_library.h"
#include "engine/content/content_tool.h"
#include "engine/scene/data_asset.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "gui_fonts.h"
#include "tools/content/checks/content_text_uses.h"

namespace game {
namespace {

// A real clip, for the sound checks of the audio items.
const std::string kClip = [] {
  // Runs during static initialisation, so before SetUp() points the content folder at a temporary
  // one. If the file cannot be opened, the clip is empty.
  std::ifstream in(engine::GameContentFolder() / "sounds/ui/click.ogg", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}();

constexpr const char* kAllLanguages[] = {"English",  "German", "Spanish",    "French",
                                         "Japanese", "Korean", "Portuguese", "Italian"};

// A row in every language, with the same lines in each.
std::string Everywhere(const std::string& lines) {
  // Starts with a comma because it continues a row already opened with RefNr and FieldID: "Ok"
  // gives , English: ["Ok"], German: ["Ok"] and so on.
  std::string row;
  for (const char* language : kAllLanguages) row += fmt::format(", {}: [{}]", language, lines);
  return row;
}

// The part has to be present: find() otherwise returns npos and erase() throws std::out_of_range,
// so a mismatch fails the test instead of leaving the text unchanged.
std::string RemoveFirst(std::string text, std::string_view part) {
  return text.erase(text.find(part), part.size());
}

// A small content folder that passes the check: a text database with every key the game builds,
// a label and an objective that use keys, the fonts of the GUI, and one voiced radio line.
// Each test breaks one thing in it.
class LocalisationCheckTest : public ::testing::Test {
 public:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterised tests contain a slash, as in
    // IsReportedWithItsPlace/MissingTranslation, which would make a nested folder.
    std::replace(name.begin(), name.end(), '/', '-');
    folder = std::filesystem::temp_directory_path() / ("vantorr-localisation-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    AddGuiFonts(files);
    files["templates/Menus/Title.yaml"] = R"(name: Title
components:
  - StartResumeButton: {startText: {FieldID: Title_Play}, resumeText: {FieldID: Title_Resume}}
children:
  - name: Label
    components: [AssignTextDatabaseTextToLabel: {fieldID: Title_Play}]
)";
    files["templates/Levels/Remark.yaml"] = R"(name: Remark
components:
  - InstantiateIngameText:
      contentSource: Local
      textToDisplay: ["Morning."]
      voiceOverToText: [Morning01]
)";
    files["data/audio/items.yaml"] = R"(type: AudioItemTable
items:
  - {name: Hello01, clip: voice/hello_01}
  - {name: Morning01, clip: voice/morning_01}
)";
    files["sounds/voice/hello_01.ogg"] = kClip;
    files["sounds/voice/morning_01.ogg"] = kClip;

    // A first write, still without rows, because the library needs a folder to read from before it
    // can tell which keys the game builds.
    Write();
    engine::SetContentFolder(folder);
    engine::ContentLibrary library;
    // The built keys get a plain text first, so that the more specific rows below can overwrite
    // it.
    for (const ContentTextUse& use : ContentTextUses::BuiltByTheGame(library))
      rows[use.name] = Everywhere("\"Ok\"");
    // These characters stand in the German and other Latin texts too. The check accepts that for a
    // language's own name, though a Japanese character in a German menu text is a fault further
    // down.
    rows["Language_Japanese"] = Everywhere("\"日本語\"");
    rows["Language_Korean"] = Everywhere("\"한국어\"");
    rows["Title_Play"] = Everywhere("\"PLAY\"");
    rows["Title_Resume"] =
        ", English: [\"RESUME\"], German: [\"WEITER\"], Spanish: [\"CONTINUAR\"], French: "
        "[\"REPRENDRE\"], Japanese: [\"再開\"], Korean: [\"계속하기\"], Portuguese: "
        "[\"CONTINUAR\"], Italian: [\"RIPRENDI\"]";
    rows["Radio_Hello"] = Everywhere("\"Hello.\"") + ", VoiceEnglish: [Hello01]";
  }

  void TearDown() override { std::filesystem::remove_all(folder); }

  void Write() {
    // Clearing the folder first makes an entry erased from files disappear from disk as well.
    std::filesystem::remove_all(folder);
    std::string database =
        rows.empty() ? "type: TextDatabase\ndataArray: []\n" : "type: TextDatabase\ndataArray:\n";
    int refNr = 1;
    for (const auto& [id, row] : rows)
      database += fmt::format("  - {{RefNr: {}, FieldID: {}{}}}\n", refNr++, id, row);
    // The map cannot hold one key twice, so a duplicate row has to come in through extraRows.
    files["data/TextDatabase.yaml"] = database + extraRows;
    for (const auto& [path, text] : files) {
      std::filesystem::create_directories((folder / path).parent_path());
      std::ofstream(folder / path, std::ios::binary) << text;
    }
  }

  std::vector<std::string> Check() {
    Write();
    // A database cached from an earlier read would hide the rows written since.
    engine::DataAssets::ClearCache();
    engine::ContentLibrary library;
    return LocalisationCheck::Run(library);
  }

  std::filesystem::path folder;
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> rows;  // FieldID -> the rest of the row
  std::string extraRows;                    // written as they are, after the others
};

std::string Joined(const std::vector<std::string>& errors) {
  std::string text;
  for (const std::string& error : errors) text += error + "\n";
  return text;
}

TEST_F(LocalisationCheckTest, PassesOnCompleteTextsFontsAndVoices) {
  EXPECT_EQ(Joined(Check()), "");
}

TEST_F(LocalisationCheckTest, TakesVerifiedLineCountsAndLanguageNamesInTheirOwnScript) {
  // Japanese has one line against two in English, which passes because JapaneseVerified is set.
  // The generic Japanese text is removed first so that the key does not appear twice in the row.
  // #N/A fills the place of the second line's voice-over.
  rows["Radio_Hello"] =
      RemoveFirst(Everywhere("\"Hello.\", \"Over.\""), ", Japanese: [\"Hello.\", \"Over.\"]") +
      ", Japanese: [\"こんにちは。以上。\"], JapaneseVerified: true" +
      ", VoiceEnglish: [Hello01, \"#N/A\"]";
  EXPECT_EQ(Joined(Check()), "");
}

TEST_F(LocalisationCheckTest, RunsWithTheContentToolsCheck) {
  rows.erase("Title_Play");
  // This test does not go through Check(), so it has to write the folder itself.
  Write();
  std::ostringstream out;
  std::ostringstream err;
  const int status = engine::ContentTool::Run(
      {"vantorr-content", "--content", folder.string(), "check"}, out, err);
  EXPECT_NE(status, 0);
  EXPECT_NE(out.str().find("no text 'Title_Play' in the text database"), std::string::npos)
      << out.str();
}

// One way to break the content and what must come of it. The number and order of the messages
// count, and the cause can edit the fixture because its members are public.
struct Fault {
  const char* name;
  std::function<void(LocalisationCheckTest&)> cause;
  std::vector<std::string> messages;  ///< Each error expected, or a part of it, in order.
};

// The name becomes part of a gtest test name, so it must be unique and made of letters, digits or
// underscores.
const Fault kFaults[] = {
    {"LabelKeyThatNoRowHas",
     [](auto& t) { t.rows.erase("Title_Resume"); },
     {"templates/Menus/Title.yaml:3: no text 'Title_Resume' in the text database"}},
    {"MistypedKeyWithTheNearestOne",
     [](auto& t) {
       std::string& title = t.files["templates/Menus/Title.yaml"];
       // rfind() picks the label's key and leaves the button's, which comes earlier, intact; 10 is
       // the length of Title_Play.
       title.replace(title.rfind("Title_Play"), 10, "Title_Paly");
     },
     {"templates/Menus/Title.yaml:6: no text 'Title_Paly' in the text database; did you mean "
      "'Title_Play'?"}},
    {"KeyThatTheGameBuilds",
     [](auto& t) { t.rows.erase("Language_Korean"); },
     {"the language options: no text 'Language_Korean' in the text database"}},
    {"MissingTranslation",
     [](auto& t) {
       t.rows["Title_Play"] = RemoveFirst(Everywhere("\"PLAY\""), ", Korean: [\"PLAY\"]");
     },
     {"'Title_Play' has no Korean text"}},
    {"TranslationWithFewerLines",
     [](auto& t) {
       t.rows["Radio_Hello"] =
           RemoveFirst(Everywhere("\"Hello.\", \"Over.\""), ", Italian: [\"Hello.\", \"Over.\"]") +
           ", Italian: [\"Ciao.\"], VoiceEnglish: [Hello01]";
     },
     {"'Radio_Hello' has 2 lines in English but 1 in Italian"}},
    {"KeyOfTwoRows",
     [](auto& t) {
       // The expected text stops before the row's line number, which depends on how many keys the
       // game builds.
       t.extraRows = "  - {RefNr: 99, FieldID: Title_Play" + Everywhere("\"GO\"") + "}\n";
     },
     {"the key 'Title_Play' is already the row's at data/TextDatabase.yaml:"}},
    {"CharacterThatTheFontLacks",
     [](auto& t) {
       // German uses the two Latin fonts and both lack the character, so one bad text gives two
       // errors.
       t.rows["Title_Play"] =
           RemoveFirst(Everywhere("\"PLAY\""), ", German: [\"PLAY\"]") + ", German: [\"SPIEL 日\"]";
     },
     {"'Title_Play' in German: the font Latin-Regular has no '日' (U+65E5)",
      "'Title_Play' in German: the font Latin-Bold has no '日' (U+65E5)"}},
    {"VoiceOverThatIsNoAudioItem",
     [](auto& t) { t.rows["Radio_Hello"] = Everywhere("\"Hello.\"") + ", VoiceEnglish: [Helo01]"; },
     {"the voice-over 'Helo01' is no audio item"}},
    {"RadioLineWithoutAVoice",
     [](auto& t) {
       // Three rows, one error: a Captain line needs a voice, #N/A counts as a deliberate silence,
       // and the Hints row may go without.
       t.rows["Radio_Hello"] = ", Category: Captain" + Everywhere("\"Hello.\"");
       t.rows["Radio_Quiet"] =  // said in silence on purpose
           ", Category: Captain" + Everywhere("\"...\"") + ", VoiceEnglish: [\"#N/A\"]";
       t.rows["Hint_Hello"] = ", Category: Hints" + Everywhere("\"Look.\"");
     },
     {"the radio line 'Radio_Hello' has no voice-over for its line 1"}},
    {"VoiceOverWithoutItsClip",
     [](auto& t) { t.files.erase("sounds/voice/hello_01.ogg"); },
     {"the voice-over 'Hello01' has no clip: sounds/voice/hello_01.ogg is missing"}},
    {"TemplateVoiceOverThatIsNoAudioItem",
     [](auto& t) {
       t.files["data/audio/items.yaml"] = RemoveFirst(
           t.files["data/audio/items.yaml"], "  - {name: Morning01, clip: voice/morning_01}\n");
     },
     {"templates/Levels/Remark.yaml:6: the voice-over 'Morning01' is no audio item"}},
    {"LabelThatShowsItsOwnTextInEveryLanguage",
     [](auto& t) {
       // Caption is the one label reported. Named gets its text from the database, and Note lies
       // below an AlphaOnlyGameObject.
       t.files["templates/Menus/Card.yaml"] = R"(name: Card
children:
  - {name: Caption, components: [UILabel: {text: ADVERTISEMENT}]}
  - {name: Filled, components: [UILabel: {text: ""}]}
  - {name: Times, components: [UILabel: {text: "2x"}]}
  - {name: Named, components: [UILabel: {text: PLAY}, AssignTextDatabaseTextToLabel: {fieldID: Title_Play}]}
  - name: Tools
    components: [AlphaOnlyGameObject: {}]
    children: [{name: Note, components: [UILabel: {text: "For the team"}]}]
)";
     },
     {"templates/Menus/Card.yaml: the label Card/Caption shows \"ADVERTISEMENT\" in every "
      "language"}},
    {"FontFileThatCannotBeRead",
     [](auto& t) {
       // Replaces the template from AddGuiFonts() under the same path. One error is expected for
       // the file, and none for the characters that could not be looked up in it.
       t.files["templates/Fonts/Asian-Bold.yaml"] =
           "name: Asian-Bold\ncomponents: [UIFont: {file: /nowhere/Asian-Bold.ttc}]\n";
     },
     {"templates/Fonts/Asian-Bold.yaml: the font file '/nowhere/Asian-Bold.ttc' cannot be read"}},
};

class LocalisationFault : public LocalisationCheckTest,
                          public ::testing::WithParamInterface<Fault> {};

TEST_P(LocalisationFault, IsReportedWithItsPlace) {
  GetParam().cause(*this);
  std::vector<std::string> errors = Check();
  // ASSERT stops the test on a wrong count, which keeps messages[i] within range below.
  ASSERT_EQ(errors.size(), GetParam().messages.size()) << Joined(errors);
  for (std::size_t i = 0; i < errors.size(); ++i)
    EXPECT_NE(errors[i].find(GetParam().messages[i]), std::string::npos) << errors[i];
}

INSTANTIATE_TEST_SUITE_P(Content, LocalisationFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
