/*
 * Checks float rounding to the nearest whole number, with ties going to the even one, as a float
 * result and as an int held within the int range.
 */
#include "engine/math/rounding.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float value;
    float rounded;
  };
  // Adding 0.5 and flooring would fail on some rows: in float, 0.49999997 + 0.5 comes to 1 and
  // 8388609 + 0.5 to 8388610.
  const Case cases[] = {
      {0.5f, 0},
      {1.5f, 2},
      {2.5f, 2},
      {3.5f, 4},
      {-0.5f, 0},
      {-1.5f, -2},
      {-2.5f, -2},
      {2.4999998f, 2},
      {2.5000002f, 3},
      {-2.5000002f, -3},
      {0.49999997f, 0},
      {8388609.0f, 8388609.0f},
      {8388610.0f, 8388610.0f},
      {1e10f, 1e10f},
      {7.0f, 7.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
  }
  // NaN equals nothing, itself included, so it can't be a row of the table above.
  EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(RoundToInt(-2.5f), -2);
}

TEST(Rounding, ConversionsToIntSaturate) {
  struct Case {
    float value;
    int round;
  };
  // No float holds INT_MAX; 2147483520 is 2^31 - 128, one float step below 2^31.
  const Case cases[] = {
      {2.7f, 3},
      {-2.7f, -3},
      {-0.0f, 0},
      {2147483520.0f, 2147483520},  // the largest float below 2^31
      {-2147483648.0f, INT_MIN},
      {3e9f, INT_MAX},
      {-3e9f, INT_MIN},
      {kInf, INT_MAX},
      {-kInf, INT_MIN},
      {kNaN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
  }
}

}  // namespace
}  // namespace engine
