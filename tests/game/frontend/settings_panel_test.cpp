/*
 * Opens and closes the panes of the options panel, by clicks on its list and by direct calls, and
 * checks which parts are active after how many frames. Choosing a function sets the state and
 * activates its pane at once, while the pop-up around it replaces the list in a later frame; going
 * back acts at once and cancels a pop-up still waiting. The last test covers the button that
 * leaves the options, whose target depends on the game's state and which waits for a running
 * screen change.
 */
#include "game/frontend/options/settings_panel_v2.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/frontend/options/settings_panel_button.h"
#include "game/ui/screen_manager.h"
#include "menu_rig.h"

namespace game {

namespace {

using Function = SettingsPanelV2::DisplayState;

// The options screen's panel with its list, navigation bar, pop-up and five panes.
class SettingsPanelTest : public ::testing::Test {
 protected:
  SettingsPanelV2& panel() { return *scene["Options"].GetComponent<SettingsPanelV2>(); }
  // Reads the object's own flag, so a pane counts as shown even while the pop-up that holds it is
  // still inactive.
  bool shown(const char* name) { return scene[std::string("Options/") + name].activeSelf(); }

  // Audio and Language alone have buttons in the list; the tests reach other panes by calling the
  // panel. Each button finds the panel two levels up.
  engine::TestScene scene{R"(
    name: Options
    components:
      - SettingsPanelV2: {functionPopUp: PopUp, functionSelection: Functions,
                          navigation: Navigation, configAudio: PopUp/Audio,
                          configControls: PopUp/Controls, configLanguage: PopUp/Language,
                          configQuality: PopUp/Quality, configPrivacy: PopUp/Privacy}
    children:
      - name: Functions
        children:
          - name: Audio
            components: [SettingsPanelButton: {function: AudioConfig, settingsPanelV2: ../..}]
          - name: Language
            components: [SettingsPanelButton: {function: LanguageConfig, settingsPanelV2: ../..}]
      - {name: Navigation}
      - name: PopUp
        active: false
        components: [UIPanel: {}]
        children:
          - {name: Audio, active: false}
          - {name: Controls, active: false}
          - {name: Language, active: false}
          - {name: Quality, active: false}
          - {name: Privacy, active: false}
  )"};
};

TEST_F(SettingsPanelTest, OpensAPaneAtOnceAndItsPopUpInTheNextFrame) {
  scene.RunTicks(1);
  ASSERT_EQ(panel().state, Function::FunctionSelection);
  scene["Options/Functions/Audio"].Send("OnClick");
  EXPECT_EQ(panel().state, Function::AudioConfig);
  EXPECT_TRUE(shown("PopUp/Audio"));
  EXPECT_TRUE(shown("Functions"));
  EXPECT_TRUE(shown("Navigation")) << "the audio pane hides the navigation a frame later";
  // Two ticks are enough for the delayed swap, in which the pop-up comes up and the list and
  // navigation go.
  scene.RunTicks(2);
  EXPECT_TRUE(shown("PopUp"));
  EXPECT_FALSE(shown("Functions"));
  EXPECT_FALSE(shown("Navigation"));
  // The exact comparison is meant: a fade that only drew nearer to 1 would never pass.
  EXPECT_TRUE(scene.Eventually(2.0f, [&] { return panel().overlayAlpha() == 1.0f; }))
      << "the overlay fade ends rather than creeping towards 1 for ever";

  panel().DisplayFunctionSelection();
  EXPECT_TRUE(shown("Functions"));
  EXPECT_TRUE(shown("Navigation"));
  EXPECT_FALSE(shown("PopUp"));
  // Read in the same frame as the return, when the fade from 1 has hardly begun.
  EXPECT_GT(panel().overlayAlpha(), 0.5f) << "the overlay fades out behind the list";
  EXPECT_TRUE(scene.Eventually(2.0f, [&] { return panel().overlayAlpha() == 0.0f; }));
}

TEST_F(SettingsPanelTest, BackInTheFrameAPaneOpensLeavesTheListUncovered) {
  scene.RunTicks(1);
  scene["Options/Functions/Audio"].Send("OnClick");
  panel().DisplayFunctionSelection();
  // One tick more than the pop-up needs to appear in the test above, so a request that had
  // survived would show.
  scene.RunTicks(3);
  EXPECT_FALSE(shown("PopUp")) << "the pop-up asked for before the return stays down";
  EXPECT_TRUE(shown("Functions"));
  EXPECT_TRUE(shown("Navigation"));
  EXPECT_EQ(panel().state, Function::FunctionSelection);
  EXPECT_EQ(panel().overlayAlpha(), 0.0f);

  // Opened again in the same frame, the pane comes up after all.
  scene["Options/Functions/Audio"].Send("OnClick");
  // The return cancels the audio pane's request, and the click after it makes a new one that the
  // cancelling must not swallow.
  panel().DisplayFunctionSelection();
  scene["Options/Functions/Language"].Send("OnClick");
  scene.RunTicks(2);
  EXPECT_TRUE(shown("PopUp"));
  EXPECT_TRUE(shown("PopUp/Language"));
  EXPECT_FALSE(shown("Functions"));
}

TEST_F(SettingsPanelTest, APaneChosenBeforeThePanelStartsStaysOpen) {
  // No tick has run yet, so the panel starts up after the choice and must not fall back to the
  // list.
  scene["Options/Functions/Audio"].Send("OnClick");
  scene.RunTicks(3);
  EXPECT_EQ(panel().state, Function::AudioConfig);
  EXPECT_TRUE(shown("PopUp"));
  EXPECT_TRUE(shown("PopUp/Audio"));
  EXPECT_FALSE(shown("Functions"));
  EXPECT_FALSE(shown("Navigation"));
}

TEST_F(SettingsPanelTest, TheLanguagePaneHidesTheNavigationAtOnceAndOtherPanesClose) {
  scene.RunTicks(1);
  // Opened by a direct call, so that the click on Language has another pane to close.
  panel().EnablePrivacyConfig();
  ASSERT_TRUE(shown("PopUp/Privacy"));
  scene["Options/Functions/Language"].Send("OnClick");
  // No tick lies between the click and this check, unlike the audio pane, where the navigation is
  // still shown at this point.
  EXPECT_FALSE(shown("Navigation"));
  EXPECT_TRUE(shown("PopUp/Language"));
  EXPECT_FALSE(shown("PopUp/Privacy"));
  EXPECT_FALSE(shown("PopUp/Audio"));
  EXPECT_EQ(panel().state, Function::LanguageConfig);
}

TEST_F(SettingsPanelTest, AFunctionOutsideTheListIsAnAuthoringError) {
  scene.RunTicks(1);
  // The cast makes a value that is no entry of the panel's functions, and the exception has to
  // reach the caller.
  EXPECT_THROW(panel().Display(static_cast<Function>(9)), std::out_of_range);
}

TEST(BackToPauseOrTitle, LeavesForTheTitleFromTheMenusAndForThePauseFromALevel) {
  using Screen = ScreenManager::ScreenTypes;
  // The button and the screen manager are separate objects of the scene, so the button has to find
  // the manager outside its own parents.
  MenuRig rig("{name: Back, components: [BackToPauseOrTitle: {}]}", {}, MenuRig::kCatalogue,
              {"{name: Screens, components: [ScreenManager: {requiredScreens: [Title, Settings, "
               "Pause]}], children: [{name: Title, components: [ScreenObject: {screenType: "
               "Title}]}, {name: Settings, components: [ScreenObject: {screenType: Settings}]}, "
               "{name: Pause, components: [ScreenObject: {screenType: Pause}]}]}"});
  ScreenManager& screens = *rig.scene["Screens"].GetComponent<ScreenManager>();
  GameObjectStateMachine& game = *rig.manager().gameStateFSM.TryGet();
  // The first wait lets an earlier change finish, the second lets the one to Settings finish, so
  // the click that follows meets no running change.
  auto openOptions = [&] {
    rig.scene.RunSeconds(0.6f);
    screens.ChangeScreen(Screen::Settings, false);
    rig.scene.RunSeconds(0.6f);
    ASSERT_EQ(screens.currentScreenType, Screen::Settings);
  };

  game.ChangeState("MainMenu");
  openOptions();
  rig.menu().Send("OnClick");
  EXPECT_EQ(screens.currentScreenType, Screen::Title);
  // While that change runs, a click does nothing, even from a level.
  game.ChangeState("LevelLoaded");
  // The game is already in a level, so a click that counted would lead to Pause; staying on Title
  // shows that it was ignored.
  rig.menu().Send("OnClick");
  EXPECT_EQ(screens.currentScreenType, Screen::Title);

  // Once the change is over, the same click in the same game state is accepted.
  openOptions();
  rig.menu().Send("OnClick");
  EXPECT_EQ(screens.currentScreenType, Screen::Pause);
}

}  // namespace
}  // namespace game
