#include "game/ui/tweens/ui_tween_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/tweener.h"
#include "engine/testing/test_scene.h"

namespace game {
namespace {

using Position = UITweenController::PlaybackPosition;

// A panel that grows in over half a second and has a badge that fades in over a quarter; the
// badge's own controller owns a third tweener below it.
constexpr const char* kPanel = R"(
  name: Panel
  components:
    - UITweenController: {triggerOnEnable: false}
    - TweenScale: {from: [0, 0, 0], to: [1, 1, 1], duration: 0.5}
  children:
    - name: Badge
      components: [TweenScale: {from: [0, 0, 0], to: [2, 2, 2], duration: 0.25}]
    - name: Nested
      components: [UITweenController: {triggerOnEnable: false}]
      children:
        - name: Star
          components: [TweenScale: {from: [1, 1, 1], to: [3, 3, 3], duration: 0.25}]
)";

class UITweenControllerTest : public ::testing::Test {
 protected:
  UITweenController& controller() { return *scene["Panel"].GetComponent<UITweenController>(); }
  float scaleOf(const char* path) { return scene[path].localScale().x; }

  engine::TestScene scene{kPanel};
  int calls = 0;
};

TEST_F(UITweenControllerTest, PlaysItsSubtreeAsOneAndLeavesANestedControllersTweenersAlone) {
  EXPECT_EQ(controller().WidgetTweenersThatAreControlled().size(), 2u);
  EXPECT_FLOAT_EQ(scaleOf("Panel/Badge"), 0);

  controller().PlayForward([this] { ++calls; });
  scene.RunSeconds(0.3f);
  EXPECT_TRUE(controller().IsPlaying());
  EXPECT_FLOAT_EQ(scaleOf("Panel/Badge"), 2);
  scene.RunSeconds(0.3f);

  EXPECT_FALSE(controller().IsPlaying());
  EXPECT_EQ(controller().currentPosition, Position::End);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(scaleOf("Panel"), 1);
  EXPECT_FLOAT_EQ(scaleOf("Panel/Nested/Star"), 1) << "the nested controller's tweener moved";
}

TEST_F(UITweenControllerTest, ASecondForwardPlayKeepsTheFirstCallback) {
  int second = 0;
  controller().PlayForward([this] { ++calls; });
  scene.RunTicks(3);
  controller().PlayForward([&] { ++second; });
  scene.RunSeconds(0.6f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(UITweenControllerTest, ForwardDuringReverseTurnsBackFromWhereTheTweensStood) {
  controller().FastForward();
  scene.RunTicks(2);
  controller().PlayReverse();
  scene.RunSeconds(0.25f);
  float halfway = scaleOf("Panel");
  EXPECT_GT(halfway, 0.3f);
  EXPECT_LT(halfway, 0.7f);

  controller().PlayForward([this] { ++calls; });
  scene.RunSeconds(0.3f);
  EXPECT_EQ(controller().currentPosition, Position::End);
  EXPECT_EQ(calls, 1);
}

TEST_F(UITweenControllerTest, ASecondReverseFreezesTheTweensWithoutCallingBack) {
  controller().FastForward();
  scene.RunTicks(2);
  controller().PlayReverse([this] { ++calls; });
  scene.RunSeconds(0.1f);
  controller().PlayReverse([this] { calls += 10; });
  float frozen = scaleOf("Panel");
  scene.RunSeconds(0.6f);

  EXPECT_FALSE(controller().IsPlaying());
  EXPECT_EQ(controller().currentPosition, Position::PlayingReverse);
  EXPECT_FLOAT_EQ(scaleOf("Panel"), frozen);
  EXPECT_EQ(calls, 0);
}

TEST_F(UITweenControllerTest, AJumpToTheEndCallsTheLastCallbackAgain) {
  controller().PlayForward([this] { ++calls; });
  scene.RunSeconds(0.6f);
  ASSERT_EQ(calls, 1);
  controller().FastForward();
  EXPECT_EQ(calls, 1) << "called inside the jump";
  scene.RunTicks(1);
  EXPECT_EQ(calls, 2);
}

TEST(UITweenControllerAlone, WithoutTweenersItStaysUninitialisedAndPlaysNothing) {
  engine::TestScene scene(R"({name: Empty, components: [UITweenController: {}]})");
  UITweenController& controller = *scene["Empty"].GetComponent<UITweenController>();
  int calls = 0;
  controller.PlayForward([&] { ++calls; });
  controller.PlayReverse();
  scene.RunTicks(5);
  EXPECT_FALSE(controller.IsPlaying());
  EXPECT_FALSE(controller.HasTweeners());
  EXPECT_EQ(controller.currentPosition, Position::Beginning);
  EXPECT_EQ(calls, 0);
}

TEST(UITweenControllerAlone, ExcludingChildrenLeavesTheirTweenersRunningOnTheirOwn) {
  engine::TestScene scene(R"(
    name: Row
    components: [UITweenController: {exludeChildTweeners: true, triggerOnEnable: false}]
    children:
      - name: Glow
        components: [TweenScale: {from: [0, 0, 0], to: [1, 1, 1], duration: 0.1}]
  )");
  EXPECT_FALSE(scene["Row"].GetComponent<UITweenController>()->HasTweeners());
  scene.RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(scene["Row/Glow"].localScale().x, 1);
}

// A menu's item plays its entrance each time its screen comes back: only a pop-up with a timed
// showing carries on where it stood after its parent was hidden.
TEST(UITweenControllerAlone, AnItemWithoutATimedShowingPlaysAgainWhenItsScreenComesBack) {
  engine::TestScene scene(R"(
    name: Screen
    children:
      - name: Item
        components:
          - UITweenController: {triggerOnEnable: true, forceReset: true}
          - TweenScale: {from: [0, 0, 0], to: [1, 1, 1], duration: 0.5}
  )");
  scene.RunSeconds(0.6f);
  ASSERT_FLOAT_EQ(scene["Screen/Item"].localScale().x, 1);
  scene["Screen"].SetActive(false);
  scene["Screen"].SetActive(true);
  scene.RunSeconds(0.2f);
  EXPECT_LT(scene["Screen/Item"].localScale().x, 0.6f) << "the entrance did not play again";
}

}  // namespace
}  // namespace game
