/*
 * Drives a screen fade by both ways it can start: a FadeIn or FadeOut call with a length and a
 * callback, and the object being switched on while it is covered. The tests compare the state, the
 * panel's alpha and the number of callbacks at chosen moments, so that the three are seen to
 * agree.
 */
#include "game/ui/screens/old_transition.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/screens/fade_widget_panel_transition.h"

namespace game {
namespace {

using State = OldTransition::State;

class OldTransitionTest : public ::testing::Test {
 protected:
  OldTransition& fade() { return *scene["Fade"].GetComponent<OldTransition>(); }
  float alpha() { return scene["Fade"].GetComponent<engine::UIPanel>()->alpha; }

  engine::TestScene scene{R"(
    name: Fade
    components:
      - UIPanel: {}
      - TweenAlpha: {from: 0, to: 1, duration: 1}
      - UITweenController: {triggerOnEnable: false}
      - OldTransition: {}
    children: [{name: Cover, components: [UISprite: {}]}]
  )"};
  int calls = 0;
};

TEST_F(OldTransitionTest, CoversOnRequestWhilePausedAndUncoversOverFiveSecondsWhenSwitchedOn) {
  scene.RunTicks(2);
  EXPECT_EQ(fade().state, State::Hidden) << "switched on uncovered, there was nothing to fade";

  // With scaled time at a standstill, the fade has to run on unscaled time to finish at all.
  engine::Time::SetTimeScale(0);
  fade().FadeIn(0.5f, FadeWidgetPanelTransition::kFadeColor, [this] { ++calls; });
  // The half-second fade must still be running after 20 ticks and be over after 35; with ticks of
  // a sixtieth of a second that is 0.33 and 0.58 seconds.
  scene.RunTicks(20);
  EXPECT_EQ(fade().state, State::FadingIn);
  EXPECT_TRUE(fade().inProgress);
  scene.RunTicks(15);
  EXPECT_EQ(fade().state, State::Visible);
  EXPECT_TRUE(fade().transitionIsVisible);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(scene["Fade/Cover"].GetComponent<engine::UISprite>()->color,
            FadeWidgetPanelTransition::kFadeColor);

  engine::Time::SetTimeScale(1);
  scene["Fade"].SetActive(false);
  // Switched on while covered, it uncovers by itself over five seconds: still fading at 4.5, done
  // by 5.2.
  scene["Fade"].SetActive(true);
  scene.RunSeconds(4.5f);
  EXPECT_EQ(fade().state, State::FadingOut);
  EXPECT_GT(alpha(), 0);
  scene.RunSeconds(0.7f);
  EXPECT_EQ(fade().state, State::Hidden);
  EXPECT_FALSE(fade().transitionIsVisible);
  EXPECT_FALSE(fade().inProgress);
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_EQ(calls, 1) << "the fade-out of an enabling brings no callback";
}

TEST_F(OldTransitionTest, AFadeOfNoLengthEndsAtOnceAndANewFadeOutDuringOneIsAnError) {
  scene.RunTicks(1);
  // No tick follows this call, so the state, the alpha and the callback must all be settled before
  // FadeIn returns.
  fade().FadeIn(0, FadeWidgetPanelTransition::kFadeColor, [this] { ++calls; });
  EXPECT_EQ(fade().state, State::Visible);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_EQ(calls, 1);

  fade().FadeOut(1, nullptr);
  // The error is announced before the call that logs it. That second call still takes effect: its
  // length of 0 hides the cover at once, though the first asked for a second.
  engine::ExpectErrorLog("Transition FadeOut Already In Progress Fade");
  fade().FadeOut(0, nullptr);
  EXPECT_EQ(fade().state, State::Hidden);
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game
