/*
 * Evaluates curves made of keys that hold a time, a value, and the slopes into and out of the key.
 * Inside the key range a cubic joins neighbouring keys; outside it, preWrap and postWrap decide
 * what a time maps to. Keys must be in time order before Evaluate runs, which AddKey maintains and
 * Sort restores after the list is filled by hand. Keys that share a time are legal, and their
 * order in the list then carries meaning.
 */
#include "engine/math/curve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Curve, EmptyIsZeroAndOneKeyIsConstant) {
  EXPECT_EQ(Curve().Evaluate(3), 0);
  Curve one;
  one.AddKey(2, 4);
  for (float t : {-100.0f, 0.0f, 2.0f, 2.5f, 100.0f}) {
    EXPECT_EQ(one.Evaluate(t), 4);
  }
}

TEST(Curve, FollowsTheHermiteCubicBetweenKeys) {
  Curve line = Curve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(2), 15);
  EXPECT_EQ(line.Evaluate(1), 10);
  EXPECT_EQ(line.Evaluate(3), 20);
  Curve ease = Curve::EaseInOut(0, 0, 1, 1);
  // Flat slopes at both ends give 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // Slopes of 0 out of the first key and 3 into the second trace t^3 between 0 and 1.
  Curve cube;
  cube.keys = {{0, 0, 0, 0}, {1, 1, 3, 0}};
  EXPECT_FLOAT_EQ(cube.Evaluate(0.5f), 0.125f);
  // Three keys: the middle one joins its two spans.
  Curve peak;
  peak.keys = {{0, 0, 0, 0}, {1, 5, 0, 0}, {3, 1, 0, 0}};
  EXPECT_EQ(peak.Evaluate(1), 5);
  // Halfway between 5 and 1 with flat slopes the curve reads their mean, 3.
  EXPECT_FLOAT_EQ(peak.Evaluate(2), 3);
  EXPECT_NEAR(peak.Evaluate(1 - 1e-4f), 5, 1e-3f);
  EXPECT_NEAR(peak.Evaluate(1 + 1e-4f), 5, 1e-3f);
}

TEST(Curve, WrapsBeyondItsKeys) {
  struct Case {
    WrapMode wrap;
    float t, value;
  };
  // A line from (0, 0) to (2, 1).
  const Case cases[] = {
      {WrapMode::Clamp, 5, 1},
      {WrapMode::Clamp, -5, 0},
      {WrapMode::Loop, 3, 0.5f},
      {WrapMode::Loop, 2, 1},
      {WrapMode::Loop, 4, 0},
      {WrapMode::Loop, -0.5f, 0.75f},
      {WrapMode::Loop, 101, 0.5f},
      {WrapMode::PingPong, 3, 0.5f},
      {WrapMode::PingPong, 2.5f, 0.75f},
      {WrapMode::PingPong, 4.5f, 0.25f},
      {WrapMode::PingPong, -0.5f, 0.25f},
  };
  // Loop takes -0.5 to 1.5 on the two-unit line, hence 0.75. PingPong has a period of 4, so 2.5
  // runs back to 1.5 and also gives 0.75. Loop at 2 reads 1 because the last key still belongs to
  // the range, whereas 4 wraps round to 0.
  for (const Case& c : cases) {
    Curve curve = Curve::Linear(0, 0, 2, 1);
    curve.preWrap = c.wrap;
    curve.postWrap = c.wrap;
    EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5f)
        << "mode " << static_cast<int>(c.wrap) << " at " << c.t;
  }
}

TEST(Curve, ClampAtOneEndLoopsAtTheOther) {
  Curve curve = Curve::Linear(0, 0, 2, 1);
  curve.preWrap = WrapMode::Clamp;
  curve.postWrap = WrapMode::Loop;
  // Each side uses its own mode: -1 holds the first value, while 3 wraps to 1 and reads 0.5.
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_NEAR(curve.Evaluate(3), 0.5f, 1e-6f);
}

TEST(Curve, InfiniteTangentsHoldTheValue) {
  Curve steps;
  // An infinite slope cannot go through the cubic without giving infinity or NaN, so such a span
  // holds its left value until the next key's time.
  steps.keys = {{0, 1, 0, kInf}, {1, 2, kInf, kInf}, {2, 3, kInf, 0}};
  EXPECT_EQ(steps.Evaluate(0.99f), 1);
  EXPECT_EQ(steps.Evaluate(1), 2);
  EXPECT_EQ(steps.Evaluate(1.5f), 2);
  EXPECT_EQ(steps.Evaluate(2), 3);
}

TEST(Curve, KeysAtTheSameTimeMakeAJump) {
  Curve jump;
  jump.keys = {{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}};
  // Just before the jump the curve heads for the first key at time 1; at exactly 1 the later key
  // wins.
  EXPECT_NEAR(jump.Evaluate(0.999f), 1, 1e-3f);
  EXPECT_EQ(jump.Evaluate(1), 5);
  Curve instant = Curve::Linear(1, 2, 1, 4);  // no time to change in
  EXPECT_EQ(instant.Evaluate(0), 2);
  EXPECT_EQ(instant.Evaluate(1), 4);
  EXPECT_EQ(instant.Evaluate(2), 4);
  instant.postWrap = WrapMode::Loop;
  // Looping over a span of zero length has no period to divide by, so the last value is expected.
  EXPECT_EQ(instant.Evaluate(2), 4);
}

TEST(Curve, AddKeyAndSortKeepTimeOrder) {
  Curve curve;
  // The return value is the index where the key landed: the key at 0 goes in front and also
  // reports 0, pushing the key at 2 along.
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(Keyframe{1, 11, 0, 0}), 2);  // after the key already at 1
  ASSERT_EQ(curve.keys.size(), 4u);
  EXPECT_EQ(curve.keys[3].value, 20);

  Curve byHand;
  byHand.keys = {{3, 30, 0, 0}, {1, 10, 0, 0}, {2, 20, 0, 0}, {1, 11, 0, 0}};
  // The sort has to be stable: the values 10 and 11 share time 1, and swapping them would reverse
  // a jump.
  byHand.Sort();
  EXPECT_EQ(byHand.keys[0].value, 10);
  EXPECT_EQ(byHand.keys[1].value, 11);
  EXPECT_EQ(byHand.keys[3].value, 30);
  EXPECT_EQ(byHand.Evaluate(2), 20);
}

TEST(Curve, TimesThatAreNotNumbers) {
  Curve curve = Curve::Linear(0, 0, 2, 1);
  EXPECT_TRUE(std::isnan(curve.Evaluate(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_EQ(curve.Evaluate(kInf), 1);
  EXPECT_EQ(curve.Evaluate(-kInf), 0);
  curve.postWrap = WrapMode::Loop;
  // Infinity has no remainder within a period, so looping gives NaN where clamping could still
  // give an end value.
  EXPECT_TRUE(std::isnan(curve.Evaluate(kInf)));
}

}  // namespace
}  // namespace engine
