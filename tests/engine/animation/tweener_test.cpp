/*
 * Plays tweeners in small scenes written as YAML and checks what they leave on the object:
 * position, scale, colour or alpha. The tests fetch a tweener, start it or let its authored state
 * start it, run the scene for ticks or seconds, and compare the value with the factor expected by
 * then. The factor runs from 0 at the start to 1 at the end, and the enabled flag tells whether
 * the tweener is playing. Where finishing matters, a counter on OnFinished shows how often it was
 * reported. End values are compared exactly, while values in mid-play get a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/tween_alpha.h"
#include "engine/animation/tween_color.h"
#include "engine/animation/tween_position.h"
#include "engine/animation/tween_scale.h"
#include "engine/animation/tween_target.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/testing/test_scene.h"

namespace engine {

// Something with a colour for colour and alpha tweeners to drive.
class Swatch : public Component, public TweenTarget {
 public:
  Color color = Color::white;
  Color tweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
  static void Describe(Type<Swatch>& type) { type.Field("color", &Swatch::color); }
};
REGISTER_COMPONENT(Swatch, Component);

namespace {

constexpr float kTick = Time::kTickSeconds;

TEST(Tweener, AnAuthoredOnePlaysForwardByItselfAndFinishesOnce) {
  TestScene scene(R"(
    name: Box
    components: [TweenPosition: {from: [0, 0, 0], to: [10, 0, 0], duration: 0.5}]
  )");
  auto& tween = *scene["Box"].GetComponent<TweenPosition>();
  int finished = 0;
  tween.OnFinished.Add([&] { ++finished; });
  // Half of the 0.5 second play, so x should be near 5. One tick moves x by about 0.33, and the
  // 0.7 tolerance leaves room for two.
  scene.RunSeconds(0.25f);
  EXPECT_NEAR(scene["Box"].localPosition().x, 5.0f, 0.7f);  // the load takes a tick
  EXPECT_TRUE(tween.enabled());
  // 0.75 seconds in all is well past the end, so the exact 10 and the single callback also show
  // that nothing runs on after finishing.
  scene.RunSeconds(0.5f);
  EXPECT_EQ(scene["Box"].localPosition().x, 10.0f);
  EXPECT_FALSE(tween.enabled());
  EXPECT_EQ(finished, 1);
}

// A pop: the scale swells to its end value and comes to rest exactly where it started, also
// when the play is cut short by a jump to either end.
TEST(Tweener, APunchSwellsToItsEndAndSettlesExactlyOnItsStart) {
  TestScene scene(R"(
    name: Box
    components: [TweenScale: {from: [1, 1, 1], to: [2, 2, 2], duration: 0.4, ease: Punch}]
  )");
  auto& tween = *scene["Box"].GetComponent<TweenScale>();
  int finished = 0;
  tween.OnFinished.Add([&] { ++finished; });
  float largest = 0;
  // The peak lasts only a moment in mid-play, so the scale is read after each tick and the largest
  // is kept. Thirty ticks are 0.5 seconds, enough for the 0.4 second play to end.
  for (int tick = 0; tick < 30; ++tick) {
    scene.RunTicks(1);
    largest = std::max(largest, scene["Box"].localScale().x);
  }
  EXPECT_NEAR(largest, 2.0f, 0.02f);
  EXPECT_EQ(scene["Box"].localScale(), glm::vec3(1));
  EXPECT_EQ(finished, 1);

  // With this ease, factor 0.5 gives the full end value and factor 1 gives the start value again,
  // so the sampled results are 2 and then 1.
  tween.Sample(0.5f);
  EXPECT_NEAR(scene["Box"].localScale().x, 2.0f, 1e-5f);
  tween.Sample(1);
  EXPECT_EQ(scene["Box"].localScale(), glm::vec3(1));
}

// "Once" plays finish in an update, never inside the play call, whichever way they go.
TEST(Tweener, FinishesInTheNextUpdateNeverInsideThePlayCall) {
  struct Case {
    const char* name;
    float duration;
    float startFactor;
    bool forward;
    // The x expected after the finishing tick: the `to` value for a forward play, and 0 for a
    // reverse one, as the scene authors no `from`.
    float endX;
  };
  const Case cases[] = {
      {"zero duration forward", 0, 0, true, 10},
      {"already at the end", 1, 1, true, 10},
      {"reverse from the end with zero duration", 0, 1, false, 0},
      {"reverse at the start", 1, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestScene scene(R"(
      name: Box
      components: [TweenPosition: {to: [10, 0, 0], enabled: false}]
    )");
    auto& tween = *scene["Box"].GetComponent<TweenPosition>();
    int finished = 0;
    tween.OnFinished.Add([&] { ++finished; });
    tween.duration = c.duration;
    // The factor is placed before Play so that the play begins there. A start factor of 1 must
    // already show x = 10 when Play returns, and 0 must show x = 0, before any tick has run.
    tween.SetFactor(c.startFactor);
    tween.Play(c.forward);
    EXPECT_TRUE(tween.enabled());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(scene["Box"].localPosition().x, 10 * c.startFactor) << "applied at once";
    scene.RunTicks(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.enabled());
    EXPECT_EQ(scene["Box"].localPosition().x, c.endX);
    // Further ticks would expose a second callback from a tweener that finished but kept updating.
    scene.RunTicks(3);
    EXPECT_EQ(finished, 1);
  }
}

TEST(Tweener, RunsOnRealTimeWhilePausedUnlessAuthoredOtherwise) {
  TestScene scene(R"(
    - {name: Menu, components: [TweenPosition: {to: [1, 0, 0], duration: 1}]}
    - {name: World, components: [TweenPosition: {to: [1, 0, 0], duration: 1, realTime: false}]}
  )");
  // Both tweeners get one tick at normal speed before time stops. Positions are then compared with
  // those read here, so it does not matter how far that first tick moved them.
  scene.RunTicks(1);
  scene.world().SetTimeScale(0);
  const float worldBefore = scene["World"].localPosition().x;
  const float menuBefore = scene["Menu"].localPosition().x;
  scene.RunTicks(30);
  // Thirty ticks are half a second; at one unit a second, Menu moves by 0.5 although the time
  // scale is 0.
  EXPECT_NEAR(scene["Menu"].localPosition().x - menuBefore, 30 * kTick, 1e-4f);
  EXPECT_EQ(scene["World"].localPosition().x, worldBefore);
}

TEST(Tweener, DelayAppliesOnlyToAPlayFromTheStartAndMayChangeWhileWaiting) {
  TestScene scene(R"(
    name: Box
    components: [TweenPosition: {to: [1, 0, 0], duration: 1, delay: 1, enabled: false}]
  )");
  auto& tween = *scene["Box"].GetComponent<TweenPosition>();
  tween.PlayForward();
  scene.RunSeconds(0.5f);
  EXPECT_EQ(tween.factor(), 0.0f);
  // Half a second has been waited already, so the shortened delay is used up. The delay must
  // therefore be read while waiting and not fixed when the play starts; six ticks leave some
  // slack.
  tween.delay = 0.5f;  // the wait is over now
  scene.RunTicks(6);
  EXPECT_GT(tween.factor(), 0.0f);

  tween.SetEnabled(false);  // a pause keeps the factor, and no delay on resuming
  const float paused = tween.factor();
  scene.RunTicks(10);
  EXPECT_EQ(tween.factor(), paused);
  // If this delay applied to the resumed play, nothing would move for five seconds. The factor is
  // above 0, so a single tick must already advance it.
  tween.delay = 5;
  tween.PlayForward();
  scene.RunTicks(1);
  EXPECT_GT(tween.factor(), paused);
}

TEST(Tweener, SampleAndResetLeaveTheEnabledFlagAlone) {
  TestScene scene(R"(
    name: Box
    components: [TweenPosition: {to: [10, 0, 0], duration: 1, enabled: false}]
  )");
  auto& tween = *scene["Box"].GetComponent<TweenPosition>();
  int finished = 0;
  tween.OnFinished.Add([&] { ++finished; });
  tween.Sample(1);
  EXPECT_EQ(scene["Box"].localPosition().x, 10.0f);
  EXPECT_FALSE(tween.enabled());
  tween.ResetToBeginning();
  EXPECT_EQ(scene["Box"].localPosition().x, 0.0f);
  EXPECT_EQ(tween.factor(), 0.0f);
  EXPECT_FALSE(tween.enabled());
  // Sample(1) reached the end value, but a disabled tweener has no play to finish, so the count
  // stays 0 even after updates.
  scene.RunTicks(5);
  EXPECT_EQ(finished, 0);
}

TEST(Tweener, LoopsAndPingPongsNeverFinish) {
  TestScene scene(R"(
    - {name: Loop, components: [TweenPosition: {to: [1, 0, 0], duration: 0.5, style: Loop}]}
    - {name: Ping, components: [TweenPosition: {to: [1, 0, 0], duration: 0.5, style: PingPong}]}
  )");
  int finished = 0;
  for (const char* name : {"Loop", "Ping"})
    scene[name].GetComponent<TweenPosition>()->OnFinished.Add([&] { ++finished; });
  // One and a half durations. Loop has wrapped and is halfway through its second pass, while
  // PingPong has turned and is halfway back, so both stand near 0.5 and only the direction tells
  // them apart.
  scene.RunSeconds(0.75f);
  EXPECT_NEAR(scene["Loop"].localPosition().x, 0.5f, 0.05f);
  EXPECT_NEAR(scene["Ping"].localPosition().x, 0.5f, 0.05f);
  EXPECT_EQ(scene["Ping"].GetComponent<TweenPosition>()->direction(), TweenDirection::Reverse);
  scene.RunSeconds(3);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(scene["Ping"].GetComponent<TweenPosition>()->enabled());
}

TEST(Tweener, PlayingOnAnInactiveObjectAppliesAtOnceAndWaitsForActivation) {
  TestScene scene(R"(
    name: Box
    active: false
    components: [TweenPosition: {from: [3, 0, 0], to: [4, 0, 0], duration: 1, enabled: false}]
  )");
  auto& tween = *scene["Box"].GetComponent<TweenPosition>();
  tween.PlayForward();
  // The start value 3 is written by the play call itself, although the object is inactive and gets
  // no updates.
  EXPECT_EQ(scene["Box"].localPosition().x, 3.0f);
  scene.RunTicks(30);
  EXPECT_EQ(tween.factor(), 0.0f);
  scene["Box"].SetActive(true);
  // The waiting time is not made up for: half a second after activation the factor is 0.5, not 1.
  scene.RunTicks(30);
  EXPECT_NEAR(tween.factor(), 0.5f, 0.02f);
}

TEST(Tweener, SettingTheFinishedCallbackReplacesAuthoredOnes) {
  TestScene scene(R"(
    - name: Box
      components:
        - TweenAlpha: {from: 1, to: 0, duration: 0.1, onFinished: [{target: /Other, operation: PlayForward}]}
        - Swatch: {}
    - name: Other
      components: [TweenPosition: {to: [1, 0, 0], enabled: false}]
  )");
  auto& fade = *scene["Box"].GetComponent<TweenAlpha>();
  int mine = 0;
  // The authored entry would play Other's tweener when the fade ends. Setting the callback must
  // drop that entry, so only the counter runs and Other stays disabled.
  fade.SetOnFinished(nullptr, [&] { ++mine; });
  scene.RunSeconds(0.5f);
  EXPECT_EQ(mine, 1);
  EXPECT_FALSE(scene["Other"].GetComponent<TweenPosition>()->enabled());
  EXPECT_EQ(scene["Box"].GetComponent<Swatch>()->color.a, 0.0f);
}

TEST(Tweener, AColourTweenStartsFromThePresentColourAndRunsBackToIt) {
  TestScene scene(R"(
    name: Box
    components: [Swatch: {color: "#FF0000"}]
  )");
  scene.RunTicks(1);
  auto& swatch = *scene["Box"].GetComponent<Swatch>();
  TweenColor& tween = TweenColor::Begin(scene["Box"], 0.5f, Color::blue);
  int finished = 0;
  tween.OnFinished.Add([&] { ++finished; });
  // Halfway from red to blue, both channels are near 0.5, so 0.3 is passed by both only if the
  // tween started from the swatch's own red.
  scene.RunSeconds(0.25f);
  EXPECT_GT(swatch.color.r, 0.3f);
  EXPECT_GT(swatch.color.b, 0.3f);
  scene.RunSeconds(0.5f);
  EXPECT_EQ(swatch.color, Color::blue);
  tween.PlayReverse();
  scene.RunSeconds(0.6f);
  EXPECT_EQ(swatch.color, Color::red);
  // One finish for each direction: the callback stays attached when the tweener is played back.
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Tweener, ANewFadeFromThePresentAlphaReplacesARunningOneAndItsCallback) {
  TestScene scene(R"(
    name: Box
    components: [Swatch: {}]
  )");
  scene.RunTicks(1);
  int first = 0;
  int second = 0;
  // The second argument is the duration and the third the alpha to reach, so this fades to 0 over
  // one second and is half done when replaced.
  TweenAlpha::Begin(scene["Box"], 1, 0).SetOnFinished(nullptr, [&] { ++first; });
  scene.RunSeconds(0.5f);
  const float halfway = scene["Box"].GetComponent<Swatch>()->color.a;
  EXPECT_NEAR(halfway, 0.5f, 0.05f);
  TweenAlpha& back = TweenAlpha::Begin(scene["Box"], 0.25f, 1);
  back.SetOnFinished(nullptr, [&] { ++second; });
  EXPECT_EQ(back.from, halfway);
  // Longer than the half second the first fade had left, so its callback would have shown up in
  // `first` had it survived the second Begin.
  scene.RunSeconds(1);
  EXPECT_EQ(scene["Box"].GetComponent<Swatch>()->color.a, 1.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace engine
