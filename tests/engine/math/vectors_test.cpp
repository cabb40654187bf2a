/*
 * Checks the vector helpers where plain formulas break down: lengths near zero, overflow, NaN,
 * opposite directions and the ends of an interpolation. Normalizing, stepping and interpolating
 * are tried on vec2 as well as vec3. Directions and lengths are compared within a tolerance, while
 * targets that must be landed on are also compared for equality.
 */
#include "engine/math/vectors.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A NaN component fails here, since its difference compares false with any tolerance.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vectors, NormalizedGivesZeroAtOrBelowTheMinimumLength) {
  struct Case {
    glm::vec3 in, out;
  };
  // The cut-off includes 1e-5 itself, while 1.1e-5 already gives a unit vector. The third row's
  // length is 7e-6 * sqrt(2), about 9.9e-6, so it falls just under.
  const Case cases[] = {
      {{1e-5f, 0, 0}, {0, 0, 0}},
      {{0, -1e-5f, 0}, {0, 0, 0}},
      {{7e-6f, 7e-6f, 0}, {0, 0, 0}},  // shorter than either part suggests
      {{1.1e-5f, 0, 0}, {1, 0, 0}},
      {{3, 4, 0}, {0.6f, 0.8f, 0}},
      {{1e30f, 1e30f, 0}, {0.70710678f, 0.70710678f, 0}},  // would overflow in float
      {{kNaN, 1, 0}, {0, 0, 0}},
      {{kInf, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    ExpectNear(Normalized(c.in), c.out);
    // z is 0 in every row, so dropping it changes neither the length nor the expected result.
    glm::vec2 flat = Normalized(glm::vec2(c.in));
    EXPECT_NEAR(flat.x, c.out.x, 1e-5f);
    EXPECT_NEAR(flat.y, c.out.y, 1e-5f);
  }
}

TEST(Vectors, AnyPerpendicularIsAUnitVectorAtRightAngles) {
  // Two of these point along the y axis and the last almost does; a cross product with that axis
  // would give nothing, or a vector too short to be precise.
  const glm::vec3 directions[] = {{0, 0, 1}, {0, 1, 0}, {0, -3, 0}, {1, 2, 3}, {0, 1, 1e-4f}};
  for (glm::vec3 d : directions) {
    glm::vec3 p = AnyPerpendicular(d);
    EXPECT_NEAR(glm::length(p), 1.0f, 1e-6f);
    EXPECT_NEAR(glm::dot(p, Normalized(d)), 0.0f, 1e-6f);
  }
  // Many vectors would pass the checks above; this pins the one chosen for +z.
  ExpectNear(AnyPerpendicular({0, 0, 1}), {1, 0, 0});
  ExpectNear(AnyPerpendicular({0, 0, 0}), {0, 0, 0});
}

TEST(Vectors, MoveTowardsStepsByTheLimitAndLandsExactly) {
  EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
  // The gap of 0.6 is within the step, so the target itself must come back; adding a difference to
  // 0.1 might miss it by a rounding.
  EXPECT_EQ(MoveTowards(0.1f, 0.7f, 1.0f), 0.7f);
  // A negative step moves away from the target.
  EXPECT_EQ(MoveTowards(0.0f, 10.0f, -2.0f), -2.0f);

  glm::vec3 target(0.1f, 0.2f, 0.3f);
  EXPECT_EQ(MoveTowards(glm::vec3(5, 5, 5), target, 100.0f), target);
  glm::vec3 step = MoveTowards(glm::vec3(0), glm::vec3(0, 0, 10), 4.0f);
  ExpectNear(step, {0, 0, 4});
  glm::vec2 flat = MoveTowards(glm::vec2(0), glm::vec2(3, 4), 1.0f);
  EXPECT_NEAR(flat.x, 0.6f, 1e-6f);
  EXPECT_NEAR(flat.y, 0.8f, 1e-6f);
}

TEST(Vectors, LerpClampsItsFactorAndHitsBothEndsExactly) {
  struct Case {
    float a, b, t, clamped, unclamped;
  };
  // With t = -1 the clamped form stays at 2, while the unclamped one gives 2 + (4 - 2) * -1 = 0.
  const Case cases[] = {
      {2, 4, 0.5f, 3, 3},
      {2, 4, -1, 2, 0},
      {2, 4, 2, 4, 6},
      {4, 2, 0.25f, 3.5f, 3.5f},
      {0.1f, 0.7f, 1, 0.7f, 0.7f},
      {-0.3f, 0.9f, 0, -0.3f, -0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.t);
    EXPECT_FLOAT_EQ(Lerp(c.a, c.b, c.t), c.clamped);
    EXPECT_FLOAT_EQ(LerpUnclamped(c.a, c.b, c.t), c.unclamped);
    EXPECT_FLOAT_EQ(Lerp(glm::vec3(c.a), glm::vec3(c.b), c.t).z, c.clamped);
    EXPECT_FLOAT_EQ(Lerp(glm::vec2(c.a), glm::vec2(c.b), c.t).y, c.clamped);
    EXPECT_FLOAT_EQ(LerpUnclamped(glm::vec3(c.a), glm::vec3(c.b), c.t).x, c.unclamped);
  }
  // The far end must come out exactly, not one rounding away.
  EXPECT_EQ(Lerp(0.1f, 0.7f, 1.0f), 0.7f);
  EXPECT_EQ(Lerp(glm::vec3(0.1f), glm::vec3(0.7f), 1.0f), glm::vec3(0.7f));
}

TEST(Vectors, ProjectionsTakeNormalsOfAnyLength) {
  // The normal's length cancels out: the dot product 4 over the squared length 4, times the
  // normal, gives (0, 2, 0).
  ExpectNear(Project({1, 2, 3}, {0, 2, 0}), {0, 2, 0});
  ExpectNear(ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3});
  // A normal with no direction names no plane.
  ExpectNear(Project({1, 2, 3}, {0, 1e-6f, 0}), {0, 0, 0});
  ExpectNear(ProjectOnPlane({1, 2, 3}, {0, 0, 0}), {1, 2, 3});
}

TEST(Vectors, RotateTowardsTurnsByTheLimit) {
  struct Case {
    glm::vec3 current, target;
    float radians, magnitude;
    glm::vec3 expected;
  };
  const float k45 = 0.70710678f;
  // The angle and the change of length have separate limits. In the second row 10 radians more
  // than covers the quarter turn, but the length goes only from 2 to 3 on its way to 5.
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 1}, 0.78539816f, 0, {k45, 0, k45}},
      {{2, 0, 0}, {0, 0, 5}, 10, 1, {0, 0, 3}},  // turn reached; length steps by 1
      {{2, 0, 0}, {0, 0, 5}, 10, 100, {0, 0, 5}},
      {{0, 0, 0}, {0, 0, 5}, 1, 2, {0, 0, 2}},  // nothing to turn: moves straight
      {{1, 0, 0}, {1, 0, 0}, 0.5f, 0, {1, 0, 0}},
      {{0, 0, 1}, {1, 0, 0}, -0.78539816f, 0, {-k45, 0, k45}},  // turns away
      {{0, 0, 1}, {1, 0, 0}, -10, 0, {-1, 0, 0}},               // but no further than opposite
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "radians " << c.radians << " magnitude " << c.magnitude);
    ExpectNear(RotateTowards(c.current, c.target, c.radians, c.magnitude), c.expected);
  }
}

TEST(Vectors, RotateTowardsGetsRoundFromTheOppositeDirection) {
  // Opposite vectors span no plane: their cross product is zero and gives no axis to turn about,
  // so one has to be picked.
  glm::vec3 current(0, 0, 1);
  glm::vec3 target(0, 0, -1);
  glm::vec3 step = RotateTowards(current, target, 0.5f, 0);
  ASSERT_TRUE(std::isfinite(step.x) && std::isfinite(step.y) && std::isfinite(step.z));
  EXPECT_NEAR(glm::length(step), 1.0f, 1e-6f);
  EXPECT_NEAR(std::acos(glm::dot(step, current)), 0.5f, 1e-5f);
  // Half a turn is 3.14 radians, so steps of 0.5 need seven, the last of them a short one. Ten
  // leave some room, and the exact comparison shows that the last step lands on the target and not
  // merely near it.
  for (int i = 0; i < 10 && current != target; ++i) {
    current = RotateTowards(current, target, 0.5f, 1e-3f);
  }
  EXPECT_EQ(current, target);
}

}  // namespace
}  // namespace engine
