/*
 * Feeds text with button tags such as #A to the label component and checks what the player would
 * see. The fixture holds one scene with an empty label, and its tests pass strings to
 * UpdateLabelAndReplace, then read the label's text, its character boxes and the component's lists
 * of shown and pooled sprites. The choice of picture is checked separately, as a lookup by tag and
 * control scheme that needs no text.
 */
#include "game/ui/labels/widget_label_special_characters_to_sprite.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"

namespace game {
namespace {

using Scheme = ControlSchemeID;

class LabelTagsTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the scene is already there to be searched
  // although tags is declared after it.
  LabelTagsTest() { tags = scene["Hint"].GetComponent<WidgetLabelSpecialCharactersToSprite>(); }
  const std::string& Text() { return scene["Hint"].GetComponent<engine::UILabel>()->text(); }

  engine::TestScene scene{R"(
    name: Hint
    components:
      - UILabel: {text: "", width: 800, height: 40, fontSize: 30}
      - WidgetLabelSpecialCharactersToSprite: {}
  )"};
  WidgetLabelSpecialCharactersToSprite* tags = nullptr;
};

TEST_F(LabelTagsTest, EachSchemeNamesItsOwnButtonPicture) {
  const struct {
    const char* tag;
    Scheme scheme;
    const char* sprite;
  } cases[] = {
      {"#P", Scheme::AppleTvRemotePortrait, "ControllerButtons_ATV_Remote_Pause"},
      {"#P", Scheme::AppleTvRemoteLandscape, "ControllerButtons_ATV_Remote_Pause"},
      {"#P", Scheme::KeyboardMouse, "ControllerButtons_Keyboard_Pause"},
      {"#P", Scheme::XboxController, "ControllerButtons_Gamepad_Pause_Button"},
      {"#S", Scheme::PS3Controller, "ControllerButtons_X_Button"},
      {"#S", Scheme::XboxController, "ControllerButtons_A_Button"},
      {"#A", Scheme::PS3Controller, "ControllerButtons_A_Button"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tags->GetCharacterSpriteName(c.tag, c.scheme), c.sprite) << c.tag;
}

TEST_F(LabelTagsTest, ATagBecomesSpaceWithTheButtonOverItAndGoesWithTheText) {
  // "Press " is six characters, so the tag's four spaces take indices 6 to 9. With the ordinary
  // space on either side, the result has six spaces in a row.
  tags->UpdateLabelAndReplace("Press #A to fire");
  EXPECT_EQ(Text(), "Press      to fire") << "the tag is four spaces";
  ASSERT_EQ(tags->spriteInstances.size(), 1u);
  engine::SceneObject& button = *tags->spriteInstances.front();
  EXPECT_EQ(button.GetComponent<engine::UISprite>()->sprite, "ControllerButtons_A_Button");
  const auto& boxes = scene["Hint"].GetComponent<engine::UILabel>()->characterBoxes();
  EXPECT_GT(button.localPosition().x, boxes[6].bottomLeft.x);
  EXPECT_LT(button.localPosition().x, boxes[9].topRight.x);

  tags->UpdateLabelAndReplace("#A #B #X");
  EXPECT_EQ(tags->spriteInstances.size(), 3u);
  // Four pictures have been asked for by now, one and then three, yet the pool ends with three.
  tags->UpdateLabelAndReplace("Fly to the ring");
  EXPECT_EQ(Text(), "Fly to the ring");
  EXPECT_TRUE(tags->spriteInstances.empty());
  EXPECT_EQ(tags->spritePool.size(), 3u) << "hidden for the next text";
  for (const auto& sprite : tags->spritePool) EXPECT_FALSE(sprite->activeSelf());
}

TEST_F(LabelTagsTest, SwitchedOffTheLabelGetsBackTheTextItWasGiven) {
  tags->UpdateLabelAndReplace("Hold #S to skip");
  // The tag itself must come back, not the four spaces that stood in for it.
  scene["Hint"].SetActive(false);
  EXPECT_EQ(Text(), "Hold #S to skip");
}

}  // namespace
}  // namespace game
