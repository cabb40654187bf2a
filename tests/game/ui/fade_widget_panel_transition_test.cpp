/*
 * Drives a fade panel with one cover sprite and checks its state, its alpha and the callback that
 * marks its end. A test starts a fade, lets the scene run for some ticks or seconds, and reads the
 * component back. The fixture builds the scene and the callback count afresh for each test, so
 * nothing carries over.
 */
#include "game/ui/screens/fade_widget_panel_transition.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/testing/test_scene.h"

namespace game {
namespace {

using State = FadeWidgetPanelTransition::State;

class FadeTest : public ::testing::Test {
 protected:
  FadeWidgetPanelTransition& fade() {
    return *scene["Fade"].GetComponent<FadeWidgetPanelTransition>();
  }

  engine::TestScene scene{R"(
    name: Fade
    components: [UIPanel: {}, FadeWidgetPanelTransition: {}]
    children: [{name: Cover, components: [UISprite: {}]}]
  )"};
  int calls = 0;
};

TEST_F(FadeTest, CoversTheScreenInHalfASecondOfRealTimeEvenWhenTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  fade().FadeIn(0.5f, FadeWidgetPanelTransition::kFadeColor, [this] { ++calls; });
  EXPECT_EQ(fade().state, State::PanelIsFadingIn);
  // The fade must end between tick 29 and tick 31, so the two checks bracket its half second while
  // the time scale is zero.
  scene.RunTicks(29);
  EXPECT_EQ(fade().state, State::PanelIsFadingIn);
  scene.RunTicks(2);
  EXPECT_EQ(fade().state, State::PanelIsFullyVisible);
  EXPECT_FLOAT_EQ(fade().alpha(), 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(FadeTest, FadingOutBeforeTheFadeInEndsStartsFromFullCover) {
  fade().FadeIn(0.5f, FadeWidgetPanelTransition::kFadeColor, nullptr);
  scene.RunTicks(5);
  fade().FadeOut(0.5f, nullptr);
  // No tick has passed since FadeOut, so the alpha of 1 is set by the call itself, not reached by
  // the fade-in.
  EXPECT_FLOAT_EQ(fade().alpha(), 1);
  scene.RunTicks(31);
  EXPECT_EQ(fade().state, State::PanelIsHidden);
  EXPECT_FLOAT_EQ(fade().alpha(), 0);
}

TEST_F(FadeTest, ACallbackRunsOnceAndALaterFadeWithoutOneCallsNothing) {
  fade().FadeIn(0, FadeWidgetPanelTransition::kFadeColor, [this] { ++calls; });
  EXPECT_EQ(calls, 1) << "a zero duration finishes at once";
  fade().FadeOut(0.2f, nullptr);
  scene.RunSeconds(0.3f);
  fade().FadeIn(0.2f, FadeWidgetPanelTransition::kFadeColor, nullptr);
  scene.RunSeconds(0.3f);
  EXPECT_EQ(calls, 1);
}

TEST_F(FadeTest, AnInterruptingFadeDropsTheCallbackOfTheOneItCutShort) {
  // The result table's backdrop cuts a level's fade short: the level's callback must not step
  // its state machine when the backdrop is up.
  fade().FadeOut(0.5f, [this] { ++calls; });
  scene.RunTicks(3);
  fade().FadeIn(0.1f, FadeWidgetPanelTransition::kFadeColor, nullptr);
  scene.RunSeconds(0.3f);
  EXPECT_EQ(fade().state, State::PanelIsFullyVisible);
  EXPECT_EQ(calls, 0);

  fade().FadeOut(0.5f, [this] { ++calls; });
  scene.RunTicks(3);
  // Adding 10 instead of 1 tells the callbacks apart: 11 would mean that both ran, and 1 only the
  // old one.
  fade().FadeIn(0.1f, FadeWidgetPanelTransition::kFadeColor, [this] { calls += 10; });
  scene.RunSeconds(0.3f);
  EXPECT_EQ(calls, 10) << "only the new fade's own callback";
}

}  // namespace
}  // namespace game
