/*
 * Samples two-dimensional noise over many points to check its range, smoothness, period and exact
 * values. The sampling steps are fractions, since at whole coordinates the noise sits at its
 * midpoint and would say little.
 */
#include "engine/math/noise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Noise, StaysInRangeAndUsesMostOfIt) {
  // The extremes start at the opposite ends of the range, so the samples have to pull them apart.
  float lowest = 1;
  float highest = 0;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      float value = PerlinNoise(i * 0.173f - 17.0f, j * 0.131f + 3.0f);
      ASSERT_GE(value, 0.0f);
      ASSERT_LE(value, 1.0f);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
  }
  EXPECT_LT(lowest, 0.2f);
  EXPECT_GT(highest, 0.8f);
}

TEST(Noise, IsSmoothAndRepeatsEvery256) {
  for (int i = 0; i < 500; ++i) {
    float x = i * 0.37f - 50.0f;
    float y = i * 0.11f + 0.5f;
    float here = PerlinNoise(x, y);
    ASSERT_NEAR(PerlinNoise(x + 1e-3f, y), here, 5e-3f);
    ASSERT_NEAR(PerlinNoise(x, y + 1e-3f), here, 5e-3f);
    // Moving x and y by 256 in opposite directions checks the period on both axes at once. The
    // small tolerance is for bits lost when 256 is added to a float.
    ASSERT_NEAR(PerlinNoise(x + 256.0f, y - 256.0f), here, 1e-4f);
  }
  EXPECT_EQ(PerlinNoise(3, -7), 0.5f);
}

TEST(Noise, GivesTheSameFixedValues) {
  // Pinned, so that the sea and the wind of a recorded run never change under it.
  struct Case {
    float x, y, value;
  };
  const Case cases[] = {
      {0.5f, 0.5f, 0.75f},
      {1.25f, 2.75f, 0.44785938f},
      {-3.3f, 8.1f, 0.50255829f},
      {100.7f, -42.2f, 0.69189048f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PerlinNoise(c.x, c.y), c.value) << c.x << " " << c.y;
  }
  // A coordinate that is not finite has no grid cell, so NaN comes back.
  EXPECT_TRUE(std::isnan(PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1)));
  EXPECT_TRUE(std::isnan(PerlinNoise(0, std::numeric_limits<float>::infinity())));
}

}  // namespace
}  // namespace engine
