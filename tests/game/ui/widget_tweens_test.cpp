/*
 * Runs small interface components in scenes built from text and checks how they change over
 * simulated time. A slider fills over its duration and then switches on another object, an element
 * fades and gates its collider, a picture takes its alpha from a control, and a label's tween
 * replays on a size change. The tests call a component or set a field, step the scene by ticks or
 * seconds, and read the widget that should have changed.
 */
#include <gtest/gtest.h>

#include "engine/animation/tweener.h"
#include "engine/scene/time.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_progress_bar.h"
#include "engine/widgets/ui_texture.h"
#include "engine/widgets/widget.h"
#include "game/ui/hud/ql_gui_element.h"
#include "game/ui/widgets/ui_slider_tween.h"
#include "game/ui/widgets/ui_texture_alpha_control.h"

namespace game {
namespace {

// The slider runs from 0 to 1 in two seconds, so the expected value is the elapsed time divided by
// two. Star starts inactive, which makes its activation proof that the tween reached its end.
class SliderTweenTest : public ::testing::Test {
 protected:
  UISliderTween& tween() { return *scene["Path"].GetComponent<UISliderTween>(); }
  float value() { return scene["Path"].GetComponent<engine::UIProgressBar>()->value(); }

  engine::TestScene scene{R"(
    name: Path
    components:
      - UIProgressBar: {}
      - UISliderTween: {tweenTime: 2, enableWhenDone: Star}
    children: [{name: Star, active: false}]
  )"};
};

TEST_F(SliderTweenTest, FillsOverItsTimeAndSwitchesOnItsObjectAtTheEnd) {
  scene.Build();
  // A small threshold is needed to see any movement, because with the default one the tween
  // completes inside the call that starts it.
  tween().doneValueThreshold = 0.01f;
  tween().TweenFromBeginning();
  scene.RunSeconds(1.0f);
  EXPECT_NEAR(value(), 0.5f, 0.02f);
  EXPECT_FALSE(scene["Path/Star"].activeSelf());
  // This brings the total to 2.1 seconds, just past the two-second tween.
  scene.RunSeconds(1.1f);
  EXPECT_GE(value(), 0.99f);
  EXPECT_TRUE(tween().hasTweeened);
  EXPECT_TRUE(scene["Path/Star"].activeSelf());
}

TEST_F(SliderTweenTest, StandsStillWhilePausedUnlessOnRealTime) {
  scene.Build();
  tween().doneValueThreshold = 0.01f;
  engine::Time::SetTimeScale(0);
  scene.RunTicks(1);  // the frame time follows the scale from the next tick
  tween().TweenFromBeginning();
  scene.RunTicks(30);
  EXPECT_FLOAT_EQ(value(), 0);
  tween().ignoreTimeScale = true;
  // Thirty ticks make half a second, a quarter of the tween. The paused run left the value at 0,
  // so continuing from the current position still gives 0.25.
  tween().TweenFromCurrentPos();
  scene.RunTicks(30);
  EXPECT_NEAR(value(), 0.25f, 0.02f);
}

TEST_F(SliderTweenTest, TheDefaultThresholdEndsAtOnceWithoutMoving) {
  scene.Build();
  // No tick runs after this call, so both the full value and Star's activation must happen within
  // it.
  tween().TweenFromBeginning();
  EXPECT_FLOAT_EQ(value(), 1) << "finished as a skip";
  EXPECT_TRUE(scene["Path/Star"].activeSelf());
}

TEST_F(SliderTweenTest, ATweenOnceSliderAnimatesItsFirstRequestAndJumpsAfterwards) {
  scene.Build();
  tween().tweenOnce = true;
  tween().doneValueThreshold = 0.01f;
  tween().TweenFromBeginning();
  scene.RunSeconds(0.5f);
  EXPECT_NEAR(value(), 0.25f, 0.02f) << "the first one is drawn";
  scene.RunSeconds(2);
  ASSERT_TRUE(tween().hasTweeened);

  // The finished first run has set hasTweeened, and together with tweenOnce that makes this
  // request write its target of 0.5 directly, with no tick in between. Star was already on, so the
  // last check shows that it stays on.
  tween().TweenFromCurrentPos(0.5f);
  EXPECT_FLOAT_EQ(value(), 0.5f) << "later ones jump";
  EXPECT_TRUE(scene["Path/Star"].activeSelf());
}

TEST(QLGUIElement, HidesFaintAndUntouchableAndShowsTouchableAtOnce) {
  engine::TestScene scene(R"(
    name: Button
    active: false
    components: [Widget: {}, QLGUIElement: {}]
    children: [{name: Hit, components: [UiCollider: {}]}]
  )");
  scene.Build();
  QLGUIElement& element = *scene["Button"].GetComponent<QLGUIElement>();
  engine::Widget& widget = *scene["Button"].GetComponent<engine::Widget>();
  engine::UiCollider& hit = *scene["Button/Hit"].GetComponent<engine::UiCollider>();

  // The object starts inactive, so the request itself must activate it. No tick has run when the
  // collider is checked.
  element.SetVisibility(true, true, 0);
  EXPECT_TRUE(scene["Button"].activeSelf());
  EXPECT_TRUE(hit.enabled()) << "touchable while the alpha still rises";

  // Hiding to an alpha of 0.3 leaves something to see, so the object stays active after the fade
  // and just its collider goes off.
  element.SetVisibility(false, true, 0.3f);
  EXPECT_FALSE(hit.enabled());
  scene.RunSeconds(5.0f);
  EXPECT_FLOAT_EQ(widget.alpha(), 0.3f);
  EXPECT_TRUE(scene["Button"].activeSelf());
}

TEST(QLGUIElement, WithoutAWidgetItIgnoresEveryRequest) {
  engine::TestScene scene(R"({name: Bare, active: false, components: [QLGUIElement: {}]})");
  scene.Build();
  QLGUIElement& element = *scene["Bare"].GetComponent<QLGUIElement>();
  // With no widget to fade, the call must leave both the object's active state and isVisible as
  // they were.
  element.SetVisibility(true, true, 0);
  EXPECT_FALSE(scene["Bare"].activeSelf());
  EXPECT_FALSE(element.isVisible);
}

TEST(UITextureAlphaControl, GivesItsAlphaToThePictureEveryFrame) {
  engine::TestScene scene(R"(
    name: Map
    components: [UITexture: {}, UITextureAlphaControl: {alpha: 0.25}]
  )");
  scene.RunTicks(1);
  engine::UITexture& picture = *scene["Map"].GetComponent<engine::UITexture>();
  EXPECT_FLOAT_EQ(picture.alpha(), 0.25f);
  scene["Map"].GetComponent<UITextureAlphaControl>()->alpha = 0.75f;  // as an animation drives it
  // The control copies its field during a tick, so a new alpha reaches the picture after this step
  // and not at the assignment.
  scene.RunTicks(1);
  EXPECT_FLOAT_EQ(picture.alpha(), 0.75f);
}

TEST(UITweenOnChangeTrigger, ReplaysTheLabelsTweenFromTheStartWhenTheLabelChangesSize) {
  engine::TestScene scene(R"(
    name: Counter
    components:
      - UILabel: {text: "12", width: 100, height: 40}
      - TweenScale: {from: [1.5, 1.5, 1], to: [1, 1, 1], duration: 0.5}
      - UITweenOnChangeTrigger: {}
  )");
  scene.RunSeconds(1);
  engine::Tweener& pulse = *scene["Counter"].GetComponent<engine::Tweener>();
  EXPECT_FLOAT_EQ(pulse.factor(), 1) << "played once when shown";
  scene["Counter"].GetComponent<engine::UILabel>()->SetSize(160, 40);
  // Six ticks are 0.1 seconds, about a fifth of the 0.5 second tween. A factor between 0 and 0.5
  // therefore means a restart, while a tween left alone would still read 1.
  scene.RunTicks(6);
  EXPECT_GT(pulse.factor(), 0);
  EXPECT_LT(pulse.factor(), 0.5f) << "from the start again";
  scene.RunSeconds(1);
  EXPECT_FLOAT_EQ(pulse.factor(), 1);
}

}  // namespace
}  // namespace game
