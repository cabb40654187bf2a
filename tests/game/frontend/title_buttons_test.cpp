/*
 * Presses menu buttons by sending them messages and checks which objects are active afterwards.
 * The quit tests share a fixture in which one button governs a popup, the navigation and the other
 * buttons' alpha; simulated time runs between the messages because a cool-down swallows those that
 * come too early. The last test changes a state machine's state through a button.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/widget.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/frontend/title/quit_button_with_popup.h"

namespace game {
namespace {

// The button's references are paths relative to Quit, so the popup, navigation and buttons have to
// stay its siblings under Menu.
class QuitButtonWithPopupTest : public ::testing::Test {
 protected:
  QuitButtonWithPopupTest()
      : scene(R"(
    name: Menu
    children:
      - name: Quit
        components:
          - QuitButtonWithPopup: {popupGameObject: ../Popup, navigation: ../Navigation,
                                  buttonWidgets: ../Buttons}
      - {name: Popup}
      - {name: Navigation}
      - {name: Buttons, components: [Widget: {}]}
  )") {}
  QuitButtonWithPopup& button() { return *scene["Menu/Quit"].GetComponent<QuitButtonWithPopup>(); }
  float buttonsAlpha() { return scene["Menu/Buttons"].GetComponent<engine::Widget>()->alpha(); }

  engine::TestScene scene;
};

TEST_F(QuitButtonWithPopupTest, OpensOnlyAfterTheCoolDownAndCoversTheMenuWhileOpen) {
  // The scene does not author Popup as inactive: the button itself has put it away by now.
  EXPECT_FALSE(scene["Menu/Popup"].activeSelf());
  scene["Menu/Quit"].Send("OnClick");  // the cool-down of the enable is still running
  EXPECT_FALSE(scene["Menu/Popup"].activeSelf());

  // Outlasts the cool-down, which is still running after 0.3 seconds in the next test.
  scene.RunSeconds(0.6f);
  scene["Menu/Quit"].Send("OnClick");
  EXPECT_TRUE(scene["Menu/Popup"].activeSelf());
  EXPECT_TRUE(button().displayingPopUp());
  EXPECT_FALSE(scene["Menu/Navigation"].activeSelf());
  EXPECT_EQ(buttonsAlpha(), 0.0f);
}

TEST_F(QuitButtonWithPopupTest, IgnoresACancelInsideTheCoolDownAndUncoversTheMenuLater) {
  scene.RunSeconds(0.6f);
  scene["Menu/Quit"].Send("OnClick");
  scene.RunSeconds(0.3f);
  scene["Menu/Quit"].Send("Cancel");
  EXPECT_TRUE(scene["Menu/Popup"].activeSelf());

  // Now 0.6 seconds since the opening but only 0.3 since the ignored cancel, so this also shows
  // that an ignored cancel does not start the cool-down again.
  scene.RunSeconds(0.3f);
  scene["Menu/Quit"].Send("Cancel");
  EXPECT_FALSE(scene["Menu/Popup"].activeSelf());
  EXPECT_FALSE(scene["Menu/Navigation"].activeSelf());  // only after a quarter of a second
  scene.RunSeconds(0.3f);
  EXPECT_TRUE(scene["Menu/Navigation"].activeSelf());
  EXPECT_EQ(buttonsAlpha(), 1.0f);

  scene["Menu/Quit"].Send("OnClick");  // within the cool-down of the close
  EXPECT_FALSE(scene["Menu/Popup"].activeSelf());
}

TEST_F(QuitButtonWithPopupTest, ConfirmsNothingBeforeTheGameIsReady) {
  scene.RunSeconds(0.6f);
  scene["Menu/Quit"].Send("OnClick");
  // Rules out the cool-down as the reason why the popup stays.
  scene.RunSeconds(0.6f);
  scene["Menu/Quit"].Send("Quit");  // no game systems: nothing to quit through
  EXPECT_TRUE(scene["Menu/Popup"].activeSelf());
}

TEST(SwitchGameState, ChangesTheMachineToTheStateNamedWhenNoObjectIsSet) {
  engine::TestScene scene(R"(
    name: Menu
    children:
      - name: States
        components: [GameObjectStateMachine: {}]
        children: [{name: MainMenu}, {name: Options}]
      - name: OptionsButton
        components: [SwitchGameState: {newStateName: Options, stateMachine: ../States}]
  )");
  // Lets the state machine start before the click; the tick after the click lets the change take
  // place.
  scene.RunTicks(1);
  scene["Menu/OptionsButton"].Send("OnClick");
  scene.RunTicks(1);
  EXPECT_EQ(scene["Menu/States"].GetComponent<GameObjectStateMachine>()->currentStateName(),
            "Options");
}

}  // namespace
}  // namespace game
