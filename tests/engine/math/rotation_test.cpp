/*
 * Checks quaternion rotations built from Euler angles, directions and axes, and the blending
 * between them. Angles are in degrees, with z as forward, x as right and y as up. Rotations are
 * mostly compared by the angle between them or by where they send the axes, because q and -q are
 * the same rotation and differ in every component. Inputs without a usable direction are expected
 * to give the identity.
 */
#include "engine/math/rotation.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/math/angles.h"
#include "engine/math/random.h"
#include "engine/math/vectors.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Where the rotation turns the axes z, x and y.
glm::vec3 Forward(glm::quat q) { return q * glm::vec3(0, 0, 1); }
glm::vec3 Right(glm::quat q) { return q * glm::vec3(1, 0, 0); }
glm::vec3 Up(glm::quat q) { return q * glm::vec3(0, 1, 0); }

// The shortest turn between two angles in degrees, -180..180.
float ShortTurn(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20. Angles on either side of 360 therefore compare as close.
  float delta = Repeat(to - from, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

void ExpectUnit(glm::quat q) {
  // ASSERT leaves only this helper, so the calling test carries on with its other checks after a
  // failure.
  ASSERT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
  EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
}

// Built from glm alone, so the expected value does not rest on the AngleAxis under test. The axis
// must not be zero, since normalize divides by its length.
glm::quat About(float degrees, glm::vec3 axis) {
  return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

TEST(Rotation, EulerAppliesBankThenPitchThenYaw) {
  // Quaternion products act from right to left: bank about z comes first, then pitch about x, then
  // yaw about y. The Euler vector itself is ordered pitch, yaw, bank.
  glm::quat expected = About(45, {0, 1, 0}) * About(30, {1, 0, 0}) * About(60, {0, 0, 1});
  EXPECT_LT(Angle(FromEuler({30, 45, 60}), expected), 1e-4f);
  // Positive yaw turns the nose right, positive pitch puts it down.
  ExpectNear(Forward(FromEuler({0, 90, 0})), {1, 0, 0});
  ExpectNear(Forward(FromEuler({90, 0, 0})), {0, -1, 0});
  ExpectNear(Up(FromEuler({0, 0, 90})), {-1, 0, 0});
  ExpectNear(Right(FromEuler({0, 0, 0})), {1, 0, 0});
}

TEST(Rotation, EulerAnglesRoundTripAwayFromThePoles) {
  // Pitch stops at 89 either way because at 90 yaw and bank turn about the same line and cannot be
  // told apart. Negative pitches read back as positive angles, -89 as 271, which is why ShortTurn
  // does the comparison.
  const float pitches[] = {-89, -60, -30, 0, 10, 45, 85, 89};
  const float yaws[] = {0, 45, 170, 200, 359.5f};
  const float banks[] = {0, 30, 181, 300};
  for (float pitch : pitches) {
    for (float yaw : yaws) {
      for (float bank : banks) {
        glm::vec3 authored(pitch, yaw, bank);
        glm::vec3 read = ToEuler(FromEuler(authored));
        SCOPED_TRACE(testing::Message() << pitch << " " << yaw << " " << bank);
        for (int axis = 0; axis < 3; ++axis) {
          EXPECT_GE(read[axis], 0.0f);
          EXPECT_LT(read[axis], 360.0f);
          EXPECT_NEAR(ShortTurn(read[axis], authored[axis]), 0.0f, 1e-3f);
        }
      }
    }
  }
}

TEST(Rotation, EulerAnglesAtThePolesStillRebuildTheRotation) {
  const glm::vec3 authored[] = {{90, 30, 20}, {-90, 200, 45}, {270, 0, 10}, {90, 0, 0}};
  for (glm::vec3 degrees : authored) {
    glm::quat q = FromEuler(degrees);
    glm::vec3 read = ToEuler(q);
    SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
    EXPECT_NEAR(ShortTurn(read.x, degrees.x), 0.0f, 1e-3f);
    // At a pole the bank is folded into the yaw and reads exactly 0. For (90, 30, 20) that leaves
    // a yaw of 30 - 20 = 10, so only the pitch and the rebuilt rotation can be compared with the
    // input.
    EXPECT_EQ(read.z, 0.0f);
    EXPECT_LT(Angle(FromEuler(read), q), 1e-3f);
  }
}

TEST(Rotation, AnyRotationSurvivesEulerAngles) {
  Random random(7);
  for (int i = 0; i < 2000; ++i) {
    // The random point serves as an axis of arbitrary length. Comparing rotations instead of
    // angles keeps the check valid near the poles, where different angles describe nearly the same
    // turn.
    glm::quat q = AngleAxis(random.Range(0.0f, 360.0f), random.InsideUnitSphere());
    ASSERT_LT(Angle(FromEuler(ToEuler(q)), q), 1e-3f) << i;
  }
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUpright) {
  struct Case {
    glm::vec3 forward, up, expectedUp;
  };
  const Case cases[] = {
      {{0, 0, 1}, {0, 1, 0}, {0, 1, 0}},
      {{5, 0, 0}, {0, 1, 0}, {0, 1, 0}},
      {{0, 0, 1}, {1, 0, 0}, {1, 0, 0}},
      {{1, 1, 0}, {0, 1, 0}, {-0.70710678f, 0.70710678f, 0}},
      // Straight down and straight up pitch a level craft, keeping right on x.
      {{0, -2, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 3, 0}, {0, 1, 0}, {0, 0, -1}},
      {{0, 1e-7f, 1}, {0, 1, 0}, {0, 1, 0}},
      {{0, 0, 1}, {0, 0, 0}, {0, 1, 0}},  // no up given
      {{0, 0, 1}, {0, 0, 1}, {0, 1, 0}},  // up along forward, not vertical
  };
  // Forward is met exactly and up only as far as it can be: for forward (1, 1, 0), taking the part
  // along forward out of (0, 1, 0) leaves (-0.5, 0.5, 0), which has unit length as (-0.707, 0.707,
  // 0).
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
    glm::quat q = LookRotation(c.forward, c.up);
    ExpectUnit(q);
    ExpectNear(Forward(q), glm::normalize(c.forward));
    ExpectNear(Up(q), c.expectedUp);
  }
}

TEST(Rotation, LookRotationWithoutADirectionIsTheIdentity) {
  EXPECT_EQ(LookRotation({0, 0, 0}), kIdentityRotation);
  // A vector this short counts as having no direction, and so does one with a NaN component.
  EXPECT_EQ(LookRotation({0, 1e-6f, 0}), kIdentityRotation);
  EXPECT_EQ(LookRotation({kNaN, 0, 1}), kIdentityRotation);
}

TEST(Rotation, FromToRotationTurnsTheShortestWay) {
  struct Case {
    glm::vec3 from, to;
    float degrees;
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 2, 0}, 90},   {{1, 0, 0}, {1, 0, 0}, 0},
      {{0, 0, 1}, {0, 0, -1}, 180}, {{1, 0, 0}, {-1, 0, 0}, 180},
      {{0, 1, 0}, {0, -5, 0}, 180}, {{1, 0, 0}, {-1, 1e-4f, 0}, 179.99427f},
  };
  // Opposite vectors have a zero cross product, so no single axis is the right one. The checks
  // therefore look at where the vector lands and how far it turned, not at the axis. The last row
  // is just short of opposite: 180 - 0.00573 = 179.99427 degrees.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y << "," << c.to.z);
    glm::quat q = FromToRotation(c.from, c.to);
    ExpectUnit(q);
    ExpectNear(q * glm::normalize(c.from), glm::normalize(c.to));
    EXPECT_NEAR(Angle(kIdentityRotation, q), c.degrees, 1e-3f);
  }
  EXPECT_EQ(FromToRotation({0, 0, 0}, {1, 0, 0}), kIdentityRotation);
}

TEST(Rotation, AngleAxisAndAngleAgree) {
  EXPECT_NEAR(Angle(kIdentityRotation, AngleAxis(30, {0, 2, 0})), 30, 1e-4f);
  // Angle reports the shorter way round, so a turn of 270 reads as 90.
  EXPECT_NEAR(Angle(kIdentityRotation, AngleAxis(270, {0, 1, 0})), 90, 1e-4f);
  EXPECT_NEAR(Angle(AngleAxis(10, {1, 0, 0}), AngleAxis(-15, {1, 0, 0})), 25, 1e-4f);
  glm::quat q = AngleAxis(40, {1, 2, 3});
  // Both signs stand for one rotation, and the result must be exactly 0 despite rounding in the
  // dot product.
  EXPECT_EQ(Angle(q, -q), 0.0f);
  EXPECT_NEAR(Angle(kIdentityRotation, AngleAxis(0.01f, {0, 1, 0})), 0.01f, 1e-5f);
  EXPECT_EQ(AngleAxis(45, {0, 0, 0}), kIdentityRotation);
  // A positive turn about up carries forward towards right.
  glm::vec3 from(0, 0, 1);
  glm::vec3 to(1, 0, 1);
  glm::vec3 up(0, 1, 0);
  // The angle between vectors carries no sign, so the axis decides the direction; here it is 45
  // degrees about up.
  ExpectNear(AngleAxis(Angle(from, to), up) * from, glm::normalize(to));
}

TEST(Rotation, SlerpClampsAndTakesTheShortArc) {
  glm::quat quarter = AngleAxis(90, {0, 1, 0});
  EXPECT_NEAR(Angle(Slerp(kIdentityRotation, quarter, 0.25f), AngleAxis(22.5f, {0, 1, 0})), 0,
              1e-3f);
  // A factor beyond 0..1 is clamped: 2 stops at the target, and -1 on the next line stays at the
  // start.
  EXPECT_NEAR(Angle(Slerp(kIdentityRotation, quarter, 2), quarter), 0, 1e-4f);
  EXPECT_NEAR(Angle(Slerp(kIdentityRotation, quarter, -1), kIdentityRotation), 0, 1e-4f);
  // Without the clamp a factor of 2 carries on past the target, from 90 to 180 degrees.
  EXPECT_NEAR(Angle(SlerpUnclamped(kIdentityRotation, quarter, 2), AngleAxis(180, {0, 1, 0})), 0,
              1e-3f);
  // -quarter is the same rotation: halfway is still 45 degrees, not 135.
  EXPECT_NEAR(Angle(kIdentityRotation, Slerp(kIdentityRotation, -quarter, 0.5f)), 45, 1e-3f);
  // The usual slerp weights divide by the sine of the angle between the rotations, which is almost
  // zero here; the result must still be finite and of unit length.
  glm::quat near = AngleAxis(0.001f, {1, 0, 0});
  ExpectUnit(Slerp(kIdentityRotation, near, 0.5f));
}

TEST(Rotation, RotateTowardsStepsByTheLimitAndLandsExactly) {
  glm::quat target = AngleAxis(90, {0, 1, 0});
  glm::quat step = RotateTowards(kIdentityRotation, target, 10);
  EXPECT_NEAR(Angle(kIdentityRotation, step), 10, 1e-3f);
  EXPECT_NEAR(Angle(step, target), 80, 1e-3f);
  // Once the limit covers the remaining 90 degrees, the target itself is returned, so a loop that
  // steps towards it ends on it exactly and does not hover nearby.
  EXPECT_EQ(RotateTowards(kIdentityRotation, target, 90), glm::normalize(target));
  // With no angle left there is nothing to divide the step by, yet the target must still come
  // back.
  EXPECT_EQ(RotateTowards(target, target, 0), glm::normalize(target));
  // A negative limit turns away from the target: 90 + 30 = 120 degrees apart.
  glm::quat away = RotateTowards(kIdentityRotation, target, -30);
  EXPECT_NEAR(Angle(away, target), 120, 1e-3f);
  // Turning away ends at 180 degrees, the farthest two rotations can be apart; going on would
  // bring them closer again.
  glm::quat farthest = RotateTowards(kIdentityRotation, target, -1000);
  EXPECT_NEAR(Angle(farthest, target), 180, 1e-3f);
}

}  // namespace
}  // namespace engine
