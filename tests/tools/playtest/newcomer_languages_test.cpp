// The newcomer reads the game's own texts in whichever language it plays in: it goes on from the
// first dialog, answers what it flies with, goes on from a card, and stays in the game rather
// than leave it, in all eight.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/enum.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "game/core/text/language.h"
#include "game/core/text/text_database.h"
#include "tools/playtest/newcomer_mind.h"

namespace playtest {
namespace {

using Press = NewcomerMind::Intent::Press;

// Each name goes both to ParseEnum in Text and to Reader::TongueNamed, so one spelling has to suit
// the two; a name that ParseEnum does not know fails the check in Text.
constexpr const char* kLanguages[] = {"English",  "German", "Spanish",    "French",
                                      "Japanese", "Korean", "Portuguese", "Italian"};

// The text database is global, so each test loads it in the constructor and drops it in the
// destructor.
class NewcomerReadsTheGame : public ::testing::Test {
 protected:
  NewcomerReadsTheGame() {
    // The folder is set before the load, so that it is in place when the database is read.
    engine::SetContentFolder(engine::GameContentFolder());
    game::TextDatabase::LoadDatabase();
  }
  ~NewcomerReadsTheGame() override {
    // The instance and the state go back together: the next test's LoadDatabase then starts from
    // NotLoaded with no old instance behind it.
    game::TextDatabase::Instance.reset();
    game::TextDatabase::state = game::TextDatabase::State::NotLoaded;
  }

  // The game's first line for that text in the language, as the screen prints it.
  static std::string Text(std::string_view id, const char* language) {
    const std::optional<game::Language> tongue = engine::ParseEnum<game::Language>(language);
    EXPECT_TRUE(tongue.has_value()) << language;
    // An unknown language has already failed the check above; falling back to English lets the
    // test run on without reading an empty optional.
    const std::vector<std::string> lines = game::TextDatabase::Instance->GetLocalizedText(
        id, tongue.value_or(game::Language::English));
    EXPECT_FALSE(lines.empty()) << id << " in " << language;
    return lines.empty() ? std::string() : lines.front();
  }

  // The centre is given in fractions of the view, with y rising from the bottom.
  static SeenButton Button(std::string label, glm::vec2 centre, bool focused = false) {
    return SeenButton{std::move(label), centre, {0.3f, 0.08f}, focused, false};
  }

  // As a member it is built before the constructor's body runs and destroyed after the
  // destructor's, so it outlasts the loaded database.
  engine::TestScene scene{"name: Empty"};
};

TEST_F(NewcomerReadsTheGame, GoesOnFromTheFirstDialogInEveryLanguage) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const Tongue tongue = Reader::TongueNamed(language);
    ScreenView consent;
    // The title and the check boxes' words are texts; the one button goes on, with the focus.
    for (const char* id : {"Menu_BeforeYouFly", "Menu_Consent_Analytics", "Menu_Consent_Ads"}) {
      SeenWidget words;
      words.look = SeenWidget::Look::Text;
      words.text = Text(id, language);
      // The count is taken before the push, so the three texts stand at heights 0.8, 0.7 and 0.6,
      // all above the button at 0.25.
      words.centre = {0.5f, 0.8f - 0.1f * static_cast<float>(consent.widgets.size())};
      consent.widgets.push_back(words);
    }
    consent.buttons = {Button(Text("Menu_Continue", language), {0.5f, 0.25f}, true)};

    NewcomerMind onKeys(false, tongue);
    const NewcomerMind::Intent click = onKeys.Decide(consent, 1);
    EXPECT_EQ(click.press, Press::Click) << click.doing;
    EXPECT_EQ(click.clickAt, consent.buttons[0].centre) << click.doing;
    // With the pad there is no pointer to click with: the button already has the focus, so the
    // press is Submit.
    NewcomerMind onPad(true, tongue);
    EXPECT_EQ(onPad.Decide(consent, 1).press, Press::Submit);
  }
}

TEST_F(NewcomerReadsTheGame, AnswersWhatItFliesWithAndGoesOnFromTheCardInEveryLanguage) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const Tongue tongue = Reader::TongueNamed(language);
    ScreenView asked;
    // The focus starts on the keyboard-only button, so the click expected on the second one has to
    // come from its label and not from the focus.
    asked.buttons = {
        Button(Text("ControlScheme_DisplayName_KeyboardOnly", language), {0.3f, 0.5f}, true),
        Button(Text("ControlScheme_DisplayName_KeyboardMouse", language), {0.5f, 0.5f}),
        Button(Text("ControlScheme_DisplayName_XboxController", language), {0.7f, 0.5f})};
    NewcomerMind onKeys(false, tongue);
    const NewcomerMind::Intent click = onKeys.Decide(asked, 1);
    EXPECT_EQ(click.press, Press::Click) << click.doing;
    EXPECT_EQ(click.clickAt, asked.buttons[1].centre) << click.doing;
    NewcomerMind onPad(true, tongue);
    // The pad's button is two places right of the focus; the first look gives one step that way,
    // and its description already names the button aimed for.
    const NewcomerMind::Intent towards = onPad.Decide(asked, 1);
    EXPECT_EQ(towards.press, Press::Right) << towards.doing;
    EXPECT_NE(towards.doing.find(asked.buttons[2].label), std::string::npos) << towards.doing;

    // The card that shows the controls chosen names the key that goes on.
    ScreenView card;
    // The label starts with the name of a control scheme, just like a button of the question
    // above, yet the answer must be Submit and not a click.
    card.buttons = {Button(Text("ControlScheme_DisplayName_KeyboardMouse", language) + " " +
                               Text("Help_Fire", language) + " " + Text("Key_Enter", language) +
                               " " + Text("Help_GoOn", language),
                           {0.3f, 0.5f})};
    NewcomerMind reading(false, tongue);
    EXPECT_EQ(reading.Decide(card, 30).press, Press::Submit);
  }
}

TEST_F(NewcomerReadsTheGame, StaysInTheGameAndTriesAgainInEveryLanguage) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const Tongue tongue = Reader::TongueNamed(language);
    struct Case {
      std::vector<const char*> ids;
      // An index into ids, and equally into view.buttons, which is filled in the same order.
      int wanted;  // -1: none
    };
    // In each pair the wanted button comes second, so a mind that simply took the first would
    // fail.
    for (const Case& test :
         {Case{{"Menu_Leave", "Menu_Stay"}, 1}, Case{{"Menu_Result_MainMenu", "Menu_TryAgain"}, 1},
          Case{{"Menu_Back", "Menu_PlayLevel"}, 1},
          Case{{"Menu_Quit", "Menu_Yes", "Menu_No"}, -1}}) {
      ScreenView view;
      // The centres lie at x 0.2, 0.5 and 0.8, so the place clicked tells which button was chosen.
      for (std::size_t i = 0; i < test.ids.size(); ++i)
        view.buttons.push_back(Button(Text(test.ids[i], language), {0.2f + 0.3f * i, 0.3f}));
      // A new mind for each case: one that has just pressed waits some looks before it presses
      // again, which would spoil the next case.
      NewcomerMind mind(false, tongue);
      const NewcomerMind::Intent intent = mind.Decide(view, 1);
      if (test.wanted < 0) {
        EXPECT_EQ(intent.press, Press::None) << test.ids[0] << ": " << intent.doing;
      } else {
        EXPECT_EQ(intent.press, Press::Click) << test.ids[0] << ": " << intent.doing;
        EXPECT_EQ(intent.clickAt, view.buttons[test.wanted].centre)
            << test.ids[0] << ": " << intent.doing;
      }
    }
  }
}

TEST(NewcomerReader, ReadsCapitalsOfTheLatinAlphabetsAsSmallOnes) {
  EXPECT_EQ(Lowered("ZURÜCK"), "zurück");
  // These capitals take more than one byte in UTF-8, so lowering byte by byte would miss them; Œ
  // also lies outside the Latin-1 block that holds É.
  EXPECT_EQ(Lowered("RÉESSAYER · ŒUVRE"), "réessayer · œuvre");
  // The sign × sits among the Latin-1 capitals, where the usual step of 32 to the small letter
  // would turn it into ÷, so it needs an exception.
  EXPECT_EQ(Lowered("Wで加速 × 2"), "wで加速 × 2") << "other scripts and signs stay as they are";
}

}  // namespace
}  // namespace playtest
