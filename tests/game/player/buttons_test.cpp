// Buttons and their chains of alternatives, held through named buttons and keys.

#include <gtest/gtest.h>

#include "game/player/controls/ql_input_button.h"
#include "game/player/controls/ql_input_key.h"
#include "input_rig.h"

namespace game {
namespace {

TEST(QLButton, IsPressedWhenAnyButtonDownItsChainIs) {
  InputRig rig(R"(
- {name: First, components: [QLButton: {altButton: /Second}]}
- {name: Second, components: [QLButton: {altButton: /Third}]}
- {name: Third, components: [QLButton: {}]}
)");
  rig.Frames();
  auto& first = *rig.scene["First"].GetComponent<QLButton>();
  auto& third = *rig.scene["Third"].GetComponent<QLButton>();
  EXPECT_FALSE(first.IsPressed());
  third.m_isPressed = true;
  EXPECT_TRUE(first.IsPressed());
  EXPECT_FALSE(rig.scene["Second"].GetComponent<QLButton>()->m_isPressed);
}

TEST(QLInputButton, FollowsItsNamedButtonAndRunsItsAlternativeOnlyWhileItRuns) {
  InputRig rig(R"(
- name: InputDeviceManager
  components: [EngineInputAssistant: {}]
- name: Submit
  components: [QLInputButton: {buttonName: Submit, deviceName: keyboard, altButton: /Enter}]
- {name: Enter, active: false, components: [QLInputKey: {keyCode: 13}]}
)");
  rig.Frames();
  auto& submit = *rig.scene["Submit"].GetComponent<QLInputButton>();
  EXPECT_TRUE(submit.m_initialized);
  EXPECT_EQ(submit.m_mappedInputButtonName, "Joy_1_Submit");
  EXPECT_TRUE(rig.scene["Enter"].active()) << "the alternative starts with its main button";

  rig.Key(SDLK_SPACE, true);
  rig.Frames();
  EXPECT_TRUE(submit.IsPressed());
  EXPECT_FALSE(rig.scene["Enter"].GetComponent<QLInputKey>()->m_isPressed);
  rig.Key(SDLK_SPACE, false);
  rig.Key(SDLK_RETURN, true);
  rig.Frames();
  EXPECT_TRUE(rig.scene["Enter"].GetComponent<QLInputKey>()->m_isPressed);
  rig.Key(SDLK_RETURN, false);
  rig.Frames();
  EXPECT_FALSE(submit.IsPressed());

  rig.scene["Submit"].SetActive(false);
  EXPECT_FALSE(rig.scene["Enter"].active());
}

}  // namespace
}  // namespace game
