/*
 * Wraps numbers and angles into a range and measures angles between vectors, comparing each result
 * with a value worked out by hand. Every test walks a local table, so a new edge case is one more
 * row. Wrapped results must stay strictly below the upper end, which is why a range check runs
 * beside the value check.
 */
#include "engine/math/angles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Angles, RepeatAndPingPongWrapIntoTheirRange) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  const Case cases[] = {
      {5.0f, 3.0f, 2.0f, 1.0f},      {-1.0f, 3.0f, 2.0f, 1.0f}, {3.0f, 3.0f, 0.0f, 3.0f},
      {7.5f, 3.0f, 1.5f, 1.5f},      {2.0f, 0.0f, 0.0f, 0.0f},  {2.0f, -4.0f, 0.0f, 0.0f},
      {-1e-8f, 360.0f, 0.0f, 1e-8f},
  };
  // With t 7.5 and length 3, Repeat drops two whole lengths and leaves 1.5; PingPong folds over a
  // period of 6 and also gives 1.5. A length of zero or less yields 0 from both.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "t " << c.t << " length " << c.length);
    EXPECT_NEAR(Repeat(c.t, c.length), c.repeat, 1e-5f);
    EXPECT_NEAR(PingPong(c.t, c.length), c.pingPong, 1e-5f);
    // Adding 360 to -1e-8 rounds to exactly 360 in a float, so the strict bound matters. The 1e-30
    // floor lets a result of 0 pass when the length is zero or negative.
    EXPECT_LT(Repeat(c.t, c.length), std::max(c.length, 1e-30f));
  }
}

TEST(Angles, NormalizeAngle360StaysBelow360) {
  struct Case {
    float in, out;
  };
  const Case cases[] = {{-90, 270}, {360, 0}, {725, 5}, {-1e-6f, 0}, {359.5f, 359.5f}, {-360, 0}};
  for (const Case& c : cases) {
    float normalized = NormalizeAngle360(c.in);
    EXPECT_FLOAT_EQ(normalized, c.out) << c.in;
    EXPECT_LT(normalized, 360.0f);
    EXPECT_GE(normalized, 0.0f);
  }
  EXPECT_TRUE(std::isnan(NormalizeAngle360(kNaN)));
}

TEST(Angles, AngleBetweenDirections) {
  struct Case {
    glm::vec3 from, to;
    float degrees;
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 3, 0}, 90},
      {{1, 0, 0}, {-2, 0, 0}, 180},
      {{1, 1, 0}, {1, 0, 0}, 45},
      {{0, 0, 0}, {1, 0, 0}, 0},
      {{1, 0, 0}, {0, 1e-6f, 0}, 0},  // too short to have a direction
      // A tiny angle stays accurate; an acos of the dot product would read 0 here.
      {{1, 0, 0}, {1, 1e-4f, 0}, 0.0057295779f},
  };
  for (const Case& c : cases) {
    // The tolerance grows with the angle: about 0.0018 at 180 degrees, but close to 1e-6 for the
    // tiny angle, where a fixed loose one would accept 0.
    EXPECT_NEAR(Angle(c.from, c.to), c.degrees, c.degrees * 1e-5f + 1e-6f)
        << c.from.x << "," << c.from.y << "," << c.from.z;
  }
}

}  // namespace
}  // namespace engine
