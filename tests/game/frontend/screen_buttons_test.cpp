/*
 * Clicks the buttons of a small menu with a Title and a Settings screen and checks which screen
 * its ScreenManager holds current. A change shows in currentScreenType at once, while the old and
 * new screens become inactive and active over the following moments, so the tests poll for those
 * and let time pass between two changes.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/widget.h"
#include "game/ui/screen_manager.h"
#include "game/ui/screens/screen_object.h"

namespace game {
namespace {

using Screen = ScreenManager::ScreenTypes;

// A menu opened on its own, without the game's systems, with two screens and their buttons.
class ScreenButtonsTest : public ::testing::Test {
 protected:
  // The scene is a member and so is built before this body runs; the wait gives the first screen
  // time to settle.
  ScreenButtonsTest() { scene.RunSeconds(0.6f); }
  ScreenManager& screens() { return *scene["Menus"].GetComponent<ScreenManager>(); }

  engine::TestScene scene{R"(
    name: Menus
    components: [ScreenManager: {requiredScreens: [Title, Settings]}]
    children:
      - name: Title
        components: [ScreenObject: {screenType: Title}]
      - name: Settings
        components: [ScreenObject: {screenType: Settings}]
      - name: ToSettings
        components: [SwitchScreenButton: {newScreen: ../Settings}]
      - name: Back
        components: [Widget: {}, BackToMainOrQuitCurrentGame: {}]
  )"};
};

TEST_F(ScreenButtonsTest, SwitchesByTheTargetsTypeSoThatBackReturns) {
  ASSERT_EQ(screens().currentScreenType, Screen::Title);
  scene["Menus/ToSettings"].Send("OnClick");
  EXPECT_EQ(screens().currentScreenType, Screen::Settings);
  EXPECT_TRUE(scene.Eventually(1.0f, [&] { return !scene["Menus/Title"].activeSelf(); }));

  // Time for the first change to finish before the way back is asked for.
  scene.RunSeconds(0.6f);
  screens().BackToPreviousScreen();
  EXPECT_TRUE(scene.Eventually(2.0f, [&] { return scene["Menus/Title"].activeSelf(); }));
  EXPECT_EQ(screens().currentScreenType, Screen::Title);
}

TEST_F(ScreenButtonsTest, BackOfAMenuOnItsOwnReturnsToTheTitleAndStaysShown) {
  scene["Menus/ToSettings"].Send("OnClick");
  scene.RunSeconds(1.0f);
  ASSERT_EQ(screens().currentScreenType, Screen::Settings);
  // Full alpha means that the back button is visible on the screen it leads away from.
  EXPECT_EQ(scene["Menus/Back"].GetComponent<engine::Widget>()->alpha(), 1.0f);

  scene["Menus/Back"].Send("OnClick");
  EXPECT_EQ(screens().currentScreenType, Screen::Title);
  EXPECT_TRUE(scene.Eventually(2.0f, [&] { return scene["Menus/Title"].activeSelf(); }));
}

}  // namespace
}  // namespace game
