/*
 * Checks how value tweens run, end and are cancelled. Each test builds a tiny scene from text,
 * starts tweens on its objects and steps the scene's clock by ticks or seconds, then looks at what
 * the update and completion callbacks left in local variables.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/value_tween.h"
#include "engine/testing/test_scene.h"

namespace engine {
namespace {

TEST(ValueTween, RunsOnGameTimeAndEndsExactlyOnTheTarget) {
  TestScene scene(R"(name: Owner)");
  std::vector<float> seen;
  bool completed = false;
  ValueTween::Start(
      scene["Owner"], 3, 7.3f, 0.5f, [&](float v) { seen.push_back(v); },
      [&] { completed = true; });
  scene.world().SetTimeScale(0);
  scene.RunTicks(10);
  // With time stopped a tween may call its update or not, but only with the start value.
  EXPECT_TRUE(seen.empty() || seen.back() == 3.0f) << "stands still at time scale 0";
  scene.world().SetTimeScale(1);
  // Values seen while time stood still would shift the quarter mark used below.
  seen.clear();
  scene.RunSeconds(0.6f);
  ASSERT_FALSE(seen.empty());
  // Compared exactly: the last update must hand over the target itself, not a sum that comes
  // close.
  EXPECT_EQ(seen.back(), 7.3f);
  EXPECT_TRUE(completed);
  // Eased out: more than half the way is covered in the first quarter of the time.
  EXPECT_GT(seen[seen.size() / 4], 5.0f);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST(ValueTween, OutlivesDeactivationAndCancellingByObjectCallsNothing) {
  TestScene scene(R"(
    - {name: A}
    - {name: B}
  )");
  int updatesA = 0;
  bool completedA = false;
  bool completedB = false;
  ValueTween::Start(
      scene["A"], 0, 1, 1, [&](float) { ++updatesA; }, [&] { completedA = true; });
  // The update callback may be empty when only the end matters.
  ValueTween::Start(scene["B"], 0, 1, 0.2f, {}, [&] { completedB = true; });
  scene["B"].SetActive(false);
  scene.RunTicks(5);
  EXPECT_EQ(ValueTween::Cancel(scene["A"]), 1);
  const int updatesBefore = updatesA;
  // Longer than the whole second A's tween would take, so a completion that survived the
  // cancelling would show.
  scene.RunSeconds(1.5f);
  EXPECT_EQ(updatesA, updatesBefore);
  EXPECT_FALSE(completedA);
  EXPECT_TRUE(completedB) << "deactivation does not stop it";
}

TEST(ValueTween, ACompletionMayStartAndCancelOthersAndADestroyedOwnerEndsSilently) {
  TestScene scene(R"(
    - {name: A}
    - {name: Doomed}
  )");
  bool second = false;
  bool doomedCalled = false;
  ValueTween::Start(
      scene["Doomed"], 0, 1, 1, [&](float) {}, [&] { doomedCalled = true; });
  // At 0.1 s this completion starts a new tween on its own object and destroys the owner of one
  // with 0.9 s to go, all while tweens are being stepped.
  ValueTween::Start(scene["A"], 0, 1, 0.1f, {}, [&] {
    ValueTween::Start(scene["A"], 1, 2, 0.1f, {}, [&] { second = true; });
    scene["Doomed"].Destroy();
  });
  scene.RunSeconds(1.5f);
  EXPECT_TRUE(second);
  EXPECT_FALSE(doomedCalled);
  EXPECT_EQ(ValueTween::Cancel(scene["A"]), 0) << "both steps are done";
}

TEST(ValueTween, ADelayHoldsTheFirstStep) {
  TestScene scene(R"(name: Owner)");
  float last = -1;
  ValueTween::Handle handle = ValueTween::Start(scene["Owner"], 0, 1, 0.5f,
                                                [&](float v) { last = v; }, {}, {.delay = 0.5f});
  // 0.4 s lies within the delay, and `last` still at -1 shows that not even the start value 0 is
  // sent. After 1.1 s the delay and the run, 0.5 s each, are both over.
  scene.RunSeconds(0.4f);
  EXPECT_EQ(last, -1.0f);
  scene.RunSeconds(0.7f);
  EXPECT_EQ(last, 1.0f);
  EXPECT_FALSE(ValueTween::Cancel(handle)) << "it is over";
}

}  // namespace
}  // namespace engine
