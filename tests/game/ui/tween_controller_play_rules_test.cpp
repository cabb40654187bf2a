// How one tween controller drives the tweeners below it: which it owns, what a second request
// of the same kind does, what a jump does to a play that is running, and when its callback runs.

#include <gtest/gtest.h>

#include "engine/animation/tween_position.h"
#include "engine/testing/test_scene.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {
namespace {

using engine::TestScene;
using Position = UITweenController::PlaybackPosition;

// A panel whose two slides take half a second and one second; the controller waits to be told.
constexpr const char* kPanel = R"(
  name: Panel
  components: [UITweenController: {triggerOnEnable: false}]
  children:
    - name: Quick
      components: [TweenPosition: {from: [0, 0, 0], to: [10, 0, 0], duration: 0.5}]
    - name: Slow
      components: [TweenPosition: {from: [0, 0, 0], to: [10, 0, 0], duration: 1}]
)";

struct Panel {
  TestScene scene{kPanel};
  UITweenController& controller() { return *scene["Panel"].GetComponent<UITweenController>(); }
  float quick() { return scene["Panel/Quick"].localPosition().x; }
  float slow() { return scene["Panel/Slow"].localPosition().x; }
};

TEST(UITweenControllerRules, ASecondForwardPlayKeepsTheFirstPlayAndItsCallback) {
  Panel panel;
  int first = 0;
  int second = 0;
  panel.controller().PlayForward([&] { ++first; });
  panel.scene.RunTicks(12);
  const float quickThen = panel.quick();

  panel.controller().PlayForward([&] { ++second; });
  panel.scene.RunTicks(1);
  EXPECT_GT(panel.quick(), quickThen) << "the running play was not restarted";

  panel.scene.RunSeconds(1.2f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(panel.controller().currentPosition, Position::End);
  EXPECT_FALSE(panel.controller().IsPlaying());
  EXPECT_FLOAT_EQ(panel.slow(), 10);
}

TEST(UITweenControllerRules, AForwardPlayDuringAReversePlayGoesOnFromWhereTheTweenersStood) {
  Panel panel;
  panel.controller().FastForward();
  panel.scene.RunTicks(2);
  ASSERT_FLOAT_EQ(panel.quick(), 10);

  panel.controller().PlayReverse();
  panel.scene.RunSeconds(0.25f);
  const float quickThen = panel.quick();
  ASSERT_LT(quickThen, 9);
  ASSERT_GT(quickThen, 1);

  int done = 0;
  panel.controller().PlayForward([&] { ++done; });
  EXPECT_EQ(panel.controller().currentPosition, Position::PlayingForwards);
  panel.scene.RunTicks(1);
  EXPECT_GT(panel.quick(), quickThen);
  EXPECT_LT(panel.quick(), quickThen + 1) << "it went on, it did not start again";

  // The slow slide has a quarter of its way back to go.
  panel.scene.RunSeconds(0.35f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(panel.controller().currentPosition, Position::End);
}

TEST(UITweenControllerRules, ASecondReversePlayStopsTheTweensWhereTheyStandAndCallsNothing) {
  Panel panel;
  panel.controller().FastForward();
  panel.scene.RunTicks(2);
  int first = 0;
  int second = 0;
  panel.controller().PlayReverse([&] { ++first; });
  panel.scene.RunSeconds(0.2f);
  ASSERT_TRUE(panel.controller().IsPlaying());

  panel.controller().PlayReverse([&] { ++second; });
  const float quickThen = panel.quick();
  const float slowThen = panel.slow();
  EXPECT_FALSE(panel.controller().IsPlaying());

  panel.scene.RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(panel.quick(), quickThen);
  EXPECT_FLOAT_EQ(panel.slow(), slowThen);
  EXPECT_EQ(first + second, 0);
  EXPECT_EQ(panel.controller().currentPosition, Position::PlayingReverse);
}

TEST(UITweenControllerRules, TheCallbackIsKeptAndAJumpToTheEndCallsItOnceMoreAnUpdateLater) {
  Panel panel;
  int done = 0;
  panel.controller().PlayForward([&] { ++done; });
  panel.scene.RunSeconds(1.2f);
  ASSERT_EQ(done, 1);

  panel.controller().FastForward();
  EXPECT_EQ(done, 1) << "not inside the call";
  EXPECT_EQ(panel.controller().currentPosition, Position::End);
  panel.scene.RunTicks(1);
  EXPECT_EQ(done, 2);
  panel.scene.RunSeconds(0.5f);
  EXPECT_EQ(done, 2);
}

TEST(UITweenControllerRules, AJumpToTheStartDuringAForwardPlayEndsThatPlayAtTheStart) {
  Panel panel;
  int done = 0;
  panel.controller().PlayForward([&] { ++done; });
  panel.scene.RunSeconds(0.2f);

  panel.controller().FastReverse();
  EXPECT_EQ(panel.controller().currentPosition, Position::Beginning);
  panel.scene.RunTicks(2);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(panel.controller().IsPlaying());
  EXPECT_EQ(panel.controller().currentPosition, Position::Beginning);
  EXPECT_FLOAT_EQ(panel.quick(), 0);
  EXPECT_FLOAT_EQ(panel.slow(), 0);
}

TEST(UITweenControllerRules, OwnsOnlyTheTweenersThatNoNestedControllerOrExclusionKeepsFromIt) {
  TestScene scene(R"(
    - name: Outer
      components:
        - UITweenController: {triggerOnEnable: false}
        - TweenPosition: {from: [0, 0, 0], to: [5, 0, 0], duration: 0.5}
      children:
        - name: Mine
          components: [TweenPosition: {from: [0, 0, 0], to: [5, 0, 0], duration: 0.5}]
        - name: Inner
          components: [UITweenController: {triggerOnEnable: false}]
          children:
            - name: Theirs
              components: [TweenPosition: {from: [0, 0, 0], to: [5, 0, 0], duration: 0.5}]
    - name: Alone
      components:
        - UITweenController: {triggerOnEnable: false, exludeChildTweeners: true}
        - TweenPosition: {from: [0, 0, 0], to: [5, 0, 0], duration: 0.5}
      children:
        - name: Free
          components: [TweenPosition: {from: [0, 0, 0], to: [5, 0, 0], duration: 0.5}]
  )");
  auto& outer = *scene["Outer"].GetComponent<UITweenController>();
  auto& alone = *scene["Alone"].GetComponent<UITweenController>();
  EXPECT_EQ(outer.WidgetTweenersThatAreControlled().size(), 2u);
  EXPECT_EQ(alone.WidgetTweenersThatAreControlled().size(), 1u);

  outer.PlayForward();
  alone.PlayForward();
  scene.RunSeconds(1);
  EXPECT_FLOAT_EQ(scene["Outer"].localPosition().x, 5);
  EXPECT_FLOAT_EQ(scene["Outer/Mine"].localPosition().x, 5);
  EXPECT_FLOAT_EQ(scene["Outer/Inner/Theirs"].localPosition().x, 0)
      << "the nested controller owns it";
  // An excluded child's tweener is neither collected nor stopped: authored, it plays by itself.
  EXPECT_FLOAT_EQ(scene["Alone/Free"].localPosition().x, 5);
  EXPECT_EQ(outer.currentPosition, Position::End);
}

TEST(UITweenControllerRules, APlayWithNothingToWaitForNeverFinishes) {
  TestScene scene(R"(
    - name: Empty
      components: [UITweenController: {triggerOnEnable: false}]
    - name: Looping
      components:
        - UITweenController: {triggerOnEnable: false}
        - TweenPosition: {from: [0, 0, 0], to: [5, 0, 0], duration: 0.2, style: Loop}
  )");
  auto& empty = *scene["Empty"].GetComponent<UITweenController>();
  int calls = 0;
  empty.PlayForward([&] { ++calls; });
  empty.PlayReverse();
  EXPECT_FALSE(empty.HasTweeners());
  EXPECT_FALSE(empty.IsPlaying());
  EXPECT_EQ(empty.currentPosition, Position::Beginning);

  auto& looping = *scene["Looping"].GetComponent<UITweenController>();
  looping.PlayForward([&] { ++calls; });
  EXPECT_FALSE(looping.IsPlaying());
  scene.RunSeconds(1);
  EXPECT_EQ(looping.currentPosition, Position::PlayingForwards);
  EXPECT_EQ(calls, 0);
}

TEST(UITweenControllerRules, PlaysWhenEnabledAndRewindsWhenDisabled) {
  TestScene scene(R"(
    name: Panel
    components: [UITweenController: {}]
    children:
      - name: Slide
        components: [TweenPosition: {from: [0, 0, 0], to: [10, 0, 0], duration: 0.5}]
  )");
  auto& controller = *scene["Panel"].GetComponent<UITweenController>();
  scene.RunSeconds(0.7f);
  EXPECT_EQ(controller.currentPosition, Position::End);
  EXPECT_FLOAT_EQ(scene["Panel/Slide"].localPosition().x, 10);

  scene["Panel"].SetActive(false);
  EXPECT_EQ(controller.currentPosition, Position::Beginning);
  EXPECT_FLOAT_EQ(scene["Panel/Slide"].localPosition().x, 0);

  scene["Panel"].SetActive(true);
  EXPECT_EQ(controller.currentPosition, Position::PlayingForwards);
  scene.RunSeconds(0.7f);
  EXPECT_FLOAT_EQ(scene["Panel/Slide"].localPosition().x, 10);
}

TEST(UITweenControllerRules, TakesItsInitialPoseAtCreationWithoutPlaying) {
  TestScene scene(R"(
    name: Shown
    components: [UITweenController: {triggerOnEnable: false, initialState: End}]
    children:
      - name: Slide
        components: [TweenPosition: {from: [0, 0, 0], to: [10, 0, 0], duration: 0.5}]
  )");
  auto& controller = *scene["Shown"].GetComponent<UITweenController>();
  EXPECT_EQ(controller.currentPosition, Position::End);
  EXPECT_FLOAT_EQ(scene["Shown/Slide"].localPosition().x, 10);
  scene.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(scene["Shown/Slide"].localPosition().x, 10);
  EXPECT_FALSE(controller.IsPlaying());
}

TEST(UITweenControllerRules, TheLongestTweenIsItsTimeAndOneNewTimeStretchesEveryTweener) {
  Panel panel;
  EXPECT_FLOAT_EQ(panel.controller().TweenTime(), 1);
  panel.controller().SetTweenTime(2);
  EXPECT_FLOAT_EQ(panel.controller().TweenTime(), 2);
  panel.controller().PlayForward();
  panel.scene.RunSeconds(1);
  EXPECT_NEAR(panel.quick(), 5, 0.2f);
  EXPECT_NEAR(panel.slow(), 5, 0.2f);
}

TEST(UITweenControllerRules, ATweenerOnAnInactiveObjectIsNeitherPlayedNorWaitedFor) {
  TestScene scene(R"(
    name: Panel
    components: [UITweenController: {triggerOnEnable: false}]
    children:
      - name: Shown
        components: [TweenPosition: {from: [0, 0, 0], to: [10, 0, 0], duration: 0.5}]
      - name: Holder
        children:
          - name: Hidden
            components: [TweenPosition: {from: [0, 0, 0], to: [10, 0, 0], duration: 3}]
  )");
  auto& controller = *scene["Panel"].GetComponent<UITweenController>();
  scene["Panel/Holder"].SetActive(false);
  int done = 0;
  controller.PlayForward([&] { ++done; });
  scene.RunSeconds(0.7f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(controller.currentPosition, Position::End);
  scene["Panel/Holder"].SetActive(true);
  EXPECT_FLOAT_EQ(scene["Panel/Holder/Hidden"].localPosition().x, 0);
}

}  // namespace
}  // namespace game
