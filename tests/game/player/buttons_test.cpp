// Buttons and their chains of alternatives, held through named buttons and keys.

#include <gtest/gtest.h>

#include "game/player/controls/ql_input_button.h"
#include "game/player/controls/ql_input_key.h"
#include "input_rig.h"

namespace game {
namespace {

// Each test builds a small scene from authored text, then changes input and reads the buttons
// back. The first sets a pressed flag by hand to isolate the walk along the chain of alternatives.
// The others send key events through the rig, so a frame has to run after each change before the
// state is read, and the last one counts those frames exactly.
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
  // The query finds the press by going from First through Second to Third; it does not copy the
  // flag into the link between.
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
  // Space belongs to the named button itself, so the alternative, bound to key code 13, has to
  // stay up.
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

// A gun button reads held while it is held, and a tap however short for a few ticks, so that the
// launcher sees it; other named buttons follow the key from tick to tick.
TEST(QLInputButton, AGunButtonsTapReadsHeldForItsFewTicksAnOtherButtonsDoesNot) {
  InputRig rig(R"(
- name: InputDeviceManager
  components: [EngineInputAssistant: {}]
- {name: Fire, components: [QLInputButton: {buttonName: Fire}]}
- {name: Submit, components: [QLInputButton: {buttonName: Submit}]}
)");
  rig.Frames();
  auto& fire = *rig.scene["Fire"].GetComponent<QLInputButton>();
  auto& submit = *rig.scene["Submit"].GetComponent<QLInputButton>();

  rig.Key(SDLK_SPACE, true);
  rig.Key(SDLK_SPACE, false);  // down and up within one tick
  rig.Frames();
  EXPECT_TRUE(fire.IsPressed()) << "a tap that came and went still reads as a press";
  EXPECT_TRUE(submit.IsPressed()) << "for the one tick it was down";
  rig.Frames();
  EXPECT_FALSE(submit.IsPressed());
  // Two frames have run since the tap, so this brings the total to kMinimumPressTicks, the last
  // one that still reads held. One frame more ends it.
  rig.Frames(engine::Input::kMinimumPressTicks - 2);
  EXPECT_TRUE(fire.IsPressed()) << "held for its last tick";
  rig.Frames();
  EXPECT_FALSE(fire.IsPressed()) << "and then it is over";

  rig.Key(SDLK_SPACE, true);
  // Running past the minimum shows that the key, not the minimum, keeps the button down. With the
  // minimum already used up, letting go ends the press on the next frame.
  rig.Frames(engine::Input::kMinimumPressTicks + 5);
  EXPECT_TRUE(fire.IsPressed()) << "held, it reads held however long";
  EXPECT_TRUE(submit.IsPressed());
  rig.Key(SDLK_SPACE, false);
  rig.Frames();
  EXPECT_FALSE(submit.IsPressed());
  EXPECT_FALSE(fire.IsPressed()) << "a long press is over when it is let go";
}

}  // namespace
}  // namespace game
