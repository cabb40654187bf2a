#include "game/frontend/title/start_resume_button.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "menu_rig.h"

namespace game {
namespace {

// The title's big button with its label, under the game's systems with the keyboard in use.
class StartResumeButtonTest : public ::testing::Test {
 protected:
  StartResumeButtonTest() {
    engine::ExpectErrorLog("no input device manager");
    rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
    rig.manager().skipLevelSelection = true;
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
  }
  StartResumeButton& button() { return *rig.menu().GetComponent<StartResumeButton>(); }
  float alpha() { return rig.menu().GetComponent<engine::Widget>()->alpha(); }
  std::string label() { return rig.scene["Menu/Label"].GetComponent<engine::UILabel>()->text(); }

  MenuRig rig{R"(
    name: Start
    components: [Widget: {}, UIButton: {}, StartResumeButton: {}]
    children: [{name: Label, components: [UILabel: {}]}]
  )"};
};

TEST_F(StartResumeButtonTest, ShowsAtOnceButIsDeafForASecondAfterOpeningThenStartsTheGame) {
  // Without a text of its own the fixed label stands.
  EXPECT_EQ(label(), "PLAY");
  EXPECT_EQ(alpha(), 1.0f) << "shown from the first picture";
  rig.scene.RunSeconds(0.5f);
  EXPECT_EQ(alpha(), 1.0f);
  EXPECT_TRUE(button().CoolDownInProgress());
  button().OnClick();
  EXPECT_FALSE(rig.manager().isBusy) << "deaf while the cool-down runs";

  rig.scene.RunSeconds(0.6f);
  EXPECT_EQ(alpha(), 1.0f);
  button().OnClick();
  EXPECT_TRUE(rig.manager().isBusy);
  EXPECT_TRUE(button().CoolDownInProgress()) << "a press starts the cool-down again";
}

TEST_F(StartResumeButtonTest, StaysHiddenWhileTheChosenControlsHaveNoDevice) {
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::XboxController);
  // Gone with the next frame, not faded out.
  rig.scene.RunSeconds(0.02f);
  EXPECT_TRUE(rig.scene.Throughout(2.0f, [&] { return alpha() == 0.0f; }));
  button().OnClick();
  EXPECT_FALSE(rig.manager().isBusy);
}

// The label takes the first line of its text in the language in use, the resume text while a
// level waits behind the menu, and fixed words where the text has no row.
TEST(StartResumeButtonLabel, ReadsTheStartOrResumeTextAndFallsBackToFixedWords) {
  engine::ExpectErrorLog("GetTextItem Failed: No_Such_Row");
  MenuRig rig(R"(
    name: Start
    components: [Widget: {}, UIButton: {}, StartResumeButton: {}]
    children: [{name: Label, components: [UILabel: {}]}]
  )",
              {}, MenuRig::kCatalogue, {},
              "type: TextDatabase\ndataArray:\n"
              "      - {FieldID: Test_Start, English: [SET SAIL, and away]}\n"
              "      - {FieldID: Test_Resume, English: [BACK TO IT]}\n" +
                  MenuRig::GameRows());
  struct Case {
    const char* start;
    const char* resume;
    bool levelLoaded;
    const char* label;
  };
  for (Case c : {Case{"Test_Start", "Test_Resume", false, "SET SAIL"},
                 Case{"Test_Start", "Test_Resume", true, "BACK TO IT"},
                 Case{"Test_Start", "No_Such_Row", true, "RESUME"},
                 Case{"", "Test_Resume", false, "PLAY"}}) {
    SCOPED_TRACE(c.label);
    auto& button = *rig.menu().GetComponent<StartResumeButton>();
    button.startText = TextDatabaseData{};
    button.startText.FieldID = c.start;
    button.resumeText = TextDatabaseData{};
    button.resumeText.FieldID = c.resume;
    rig.manager().gameState =
        c.levelLoaded ? GameManager::GameState::LevelLoaded : GameManager::GameState::MainMenu;
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
    EXPECT_EQ(rig.scene["Menu/Label"].GetComponent<engine::UILabel>()->text(), c.label);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The pause menu: its buttons come up together at once, the ones beside RESUME keeping its
// alpha, while RESUME still waits out its cool-down before it takes a press.
TEST(PauseMenuButtons, AllButtonsComeUpTogetherAtOnceWhileResumeIsStillDeaf) {
  MenuRig rig(R"(
    name: Menu
    children:
      - name: Resume
        components: [Widget: {}, UIButton: {}, StartResumeButton: {coolDownDuration: 0.5}]
        children: [{name: Label, components: [UILabel: {}]}]
      - name: Others
        components: [Widget: {}, MatchWidgetAlpha: {leader: ../Resume}]
  )");
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  rig.menu().SetActive(false);
  rig.menu().SetActive(true);
  auto alpha = [&](const char* name) {
    return rig.scene[std::string("Menu/") + name].GetComponent<engine::Widget>()->alpha();
  };
  auto& resume = *rig.scene["Menu/Resume"].GetComponent<StartResumeButton>();
  rig.scene.RunSeconds(0.02f);  // one frame: the follower copies its leader in its own update
  EXPECT_EQ(alpha("Resume"), 1.0f);
  EXPECT_EQ(alpha("Others"), 1.0f);
  EXPECT_TRUE(resume.CoolDownInProgress());
  EXPECT_FALSE(resume.AcceptInput());
  EXPECT_TRUE(rig.scene.Throughout(1.0f, [&] { return alpha("Others") == alpha("Resume"); }));
  EXPECT_TRUE(resume.AcceptInput());
}

}  // namespace
}  // namespace game
