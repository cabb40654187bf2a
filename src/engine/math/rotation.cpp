#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/angles.h"
#include "engine/math/vectors.h"

namespace engine {
namespace {

// Closer to straight up or down than this (cos of the pitch), yaw and bank turn about the same
// axis and cannot be told apart; the bank is then read as 0.
constexpr double kPoleCosine = 1e-6;

// Past this the two ends of a slerp are so close that the straight chord is as good as the arc,
// and dividing by the sine of their angle would only add noise.
constexpr double kNearlyParallelCosine = 0.9995;

// Directions this close to opposite (the length of their sum, about the angle short of a half
// turn in radians) are finer than a float direction can tell; any half turn serves.
constexpr double kOppositeSumLength = 1e-7;

constexpr double kDegToRadDouble = 3.14159265358979323846 / 180.0;
constexpr double kRadToDegDouble = 180.0 / 3.14159265358979323846;

glm::quat Unit(glm::quat q) { return glm::normalize(q); }

glm::dquat HalfTurn(double radians, glm::dvec3 unitAxis) {
  double half = radians * 0.5;
  return glm::dquat(std::cos(half), unitAxis * std::sin(half));
}

float Degrees360(double radians) {
  return NormalizeAngle360(static_cast<float>(radians * kRadToDegDouble));
}

}  // namespace

glm::quat FromEuler(glm::vec3 degrees) {
  // In double so that an authored angle survives being read back to a thousandth of a degree.
  glm::dquat yaw = HalfTurn(degrees.y * kDegToRadDouble, glm::dvec3(0, 1, 0));
  glm::dquat pitch = HalfTurn(degrees.x * kDegToRadDouble, glm::dvec3(1, 0, 0));
  glm::dquat bank = HalfTurn(degrees.z * kDegToRadDouble, glm::dvec3(0, 0, 1));
  return glm::quat(glm::normalize(yaw * pitch * bank));
}

glm::vec3 ToEuler(glm::quat rotation) {
  glm::dquat q = glm::normalize(glm::dquat(rotation));
  double w = q.w;
  double x = q.x;
  double y = q.y;
  double z = q.z;
  // The entries of the rotation matrix Ry * Rx * Rz that the angles are read from.
  double m00 = 1 - 2 * (y * y + z * z);
  double m01 = 2 * (x * y - w * z);
  double m10 = 2 * (x * y + w * z);
  double m11 = 1 - 2 * (x * x + z * z);
  double m12 = 2 * (y * z - w * x);
  double m20 = 2 * (x * z - w * y);
  double m21 = 2 * (y * z + w * x);

  double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
  double pitch = std::atan2(-m12, cosPitch);
  double bank = cosPitch > kPoleCosine ? std::atan2(m10, m11) : 0.0;
  // Yaw is read from the matrix with the bank taken back out, so that whatever bank was read
  // (even a poorly determined one near the poles) the three angles rebuild the rotation.
  double cosBank = std::cos(bank);
  double sinBank = std::sin(bank);
  double yaw = std::atan2(-(cosBank * m20 - sinBank * m21), cosBank * m00 - sinBank * m01);
  return glm::vec3(Degrees360(pitch), Degrees360(yaw), Degrees360(bank));
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  glm::vec3 f = Normalized(forward);
  if (f == glm::vec3(0.0f)) {
    return kIdentityRotation;
  }
  glm::vec3 right = Normalized(glm::cross(Normalized(up), f));
  if (right == glm::vec3(0.0f)) {
    // Looking along up: take the up of a level craft pitched straight down (or up) instead.
    glm::vec3 pitchedUp(0.0f, 0.0f, f.y > 0.0f ? -1.0f : 1.0f);
    right = Normalized(glm::cross(pitchedUp, f));
    if (right == glm::vec3(0.0f)) {
      right = Normalized(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), f));
    }
  }
  glm::vec3 trueUp = glm::cross(f, right);
  return Unit(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
  glm::vec3 unit = Normalized(axis);
  if (unit == glm::vec3(0.0f)) {
    return kIdentityRotation;
  }
  return glm::quat(glm::normalize(HalfTurn(degrees * kDegToRadDouble, glm::dvec3(unit))));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
  if (Normalized(from) == glm::vec3(0.0f) || Normalized(to) == glm::vec3(0.0f)) {
    return kIdentityRotation;
  }
  // The rotation through the half-way direction, in double: close to opposite, a + b is the
  // small difference of two near-unit vectors, and float would lose its direction.
  glm::dvec3 a = glm::normalize(glm::dvec3(from));
  glm::dvec3 b = glm::normalize(glm::dvec3(to));
  glm::dvec3 sum = a + b;
  double sumLength = glm::length(sum);
  if (sumLength <= kOppositeSumLength) {
    glm::vec3 axis = AnyPerpendicular(from);
    return glm::quat(0.0f, axis.x, axis.y, axis.z);
  }
  glm::dvec3 halfway = sum / sumLength;
  glm::dvec3 axis = glm::cross(a, halfway);
  return glm::quat(glm::normalize(glm::dquat(glm::dot(a, halfway), axis.x, axis.y, axis.z)));
}

float Angle(glm::quat a, glm::quat b) {
  glm::quat relative = glm::conjugate(Unit(a)) * Unit(b);
  float sine = glm::length(glm::vec3(relative.x, relative.y, relative.z));
  // q and -q are the same rotation, hence the absolute value: the angle never exceeds 180.
  return 2.0f * std::atan2(sine, std::fabs(relative.w)) * kRadToDeg;
}

glm::quat Slerp(glm::quat a, glm::quat b, float t) {
  if (t <= 0.0f) {
    return Unit(a);
  }
  if (t >= 1.0f) {
    return Unit(b);
  }
  return SlerpUnclamped(a, b, t);
}

glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t) {
  glm::dquat from = glm::normalize(glm::dquat(a));
  glm::dquat to = glm::normalize(glm::dquat(b));
  double cosine = glm::dot(from, to);
  if (cosine < 0.0) {
    to = -to;
    cosine = -cosine;
  }
  double fromWeight = 1.0 - t;
  double toWeight = t;
  if (cosine < kNearlyParallelCosine) {
    double angle = std::acos(cosine);
    double sine = std::sin(angle);
    fromWeight = std::sin((1.0 - t) * angle) / sine;
    toWeight = std::sin(t * angle) / sine;
  }
  return glm::quat(glm::normalize(from * fromWeight + to * toWeight));
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) {
    return Unit(to);
  }
  float t = maxDegrees / angle;
  if (t >= 1.0f) {
    return Unit(to);
  }
  // Turning away stops once the rotation is as far from `to` as any can be.
  t = std::max(t, (angle - 180.0f) / angle);
  return SlerpUnclamped(from, to, t);
}

}  // namespace engine
