#include "engine/math/rounding.h"

#include <climits>
#include <cmath>

namespace engine {
namespace {

// float(INT_MAX) rounds up to 2^31, which int cannot hold; -2^31 itself is exact and fits.
constexpr float kIntLimit = 2147483648.0f;

int SaturateToInt(float whole) {
  if (std::isnan(whole)) {
    return 0;
  }
  if (whole >= kIntLimit) {
    return INT_MAX;
  }
  if (whole < -kIntLimit) {
    return INT_MIN;
  }
  return static_cast<int>(whole);
}

}  // namespace

float RoundHalfEven(float value) {
  // Not std::nearbyint: that follows the floating-point environment's rounding mode, which any
  // library may change. Below 2^23 the fraction is exact, above it every float is whole.
  float rounded = std::round(value);
  if (std::fabs(value - std::trunc(value)) == 0.5f) {
    rounded = 2.0f * std::round(value * 0.5f);
  }
  return rounded;
}

int RoundToInt(float value) { return SaturateToInt(RoundHalfEven(value)); }

}  // namespace engine
