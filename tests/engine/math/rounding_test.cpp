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
  EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(RoundToInt(-2.5f), -2);
}

TEST(Rounding, ConversionsToIntSaturate) {
  struct Case {
    float value;
    int round, floor, ceil;
  };
  const Case cases[] = {
      {2.7f, 3, 2, 3},
      {-2.7f, -3, -3, -2},
      {-0.0f, 0, 0, 0},
      {2147483520.0f, 2147483520, 2147483520, 2147483520},  // the largest float below 2^31
      {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
      {3e9f, INT_MAX, INT_MAX, INT_MAX},
      {-3e9f, INT_MIN, INT_MIN, INT_MIN},
      {kInf, INT_MAX, INT_MAX, INT_MAX},
      {-kInf, INT_MIN, INT_MIN, INT_MIN},
      {kNaN, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
    EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
    EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
  }
}

TEST(Rounding, ApproximatelyAllowsOnlyRoundingError) {
  struct Case {
    float a, b;
    bool same;
  };
  const Case cases[] = {
      {0.1f + 0.2f, 0.3f, true}, {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2, false},
      {0, 1e-7f, true},          {0, 1e-5f, false},         {1, 1.00001f, false},
      {kInf, kInf, true},        {kInf, 1e38f, false},      {kNaN, kNaN, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Approximately(c.a, c.b), c.same) << c.a << " " << c.b;
    EXPECT_EQ(Approximately(c.b, c.a), c.same) << c.b << " " << c.a;
  }
}

}  // namespace
}  // namespace engine
