/*
 * Does small vector steps and turns while guarding against input too short to give a direction,
 * which would otherwise lead to dividing by zero. Normalized holds the length test that
 * AnyPerpendicular builds on, and RotateTowards uses both, along with MoveTowards for the length.
 * The vector forms of Lerp clamp t and pass it to LerpUnclamped. No state is kept between calls.
 */
#include "engine/math/vectors.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/angles.h"

namespace engine {

glm::vec3 Normalized(glm::vec3 v) {
  // In double so that neither a huge vector overflows nor a small one loses its last bits.
  double x = v.x;
  double y = v.y;
  double z = v.z;
  double length = std::sqrt(x * x + y * y + z * z);
  // The negated comparison also catches NaN, which fails every ordering test; isfinite then
  // rejects infinite lengths.
  if (!(length > kMinDirectionLength) || !std::isfinite(length)) {
    return glm::vec3(0.0f);
  }
  return glm::vec3(static_cast<float>(x / length), static_cast<float>(y / length),
                   static_cast<float>(z / length));
}

glm::vec2 Normalized(glm::vec2 v) {
  double x = v.x;
  double y = v.y;
  double length = std::sqrt(x * x + y * y);
  if (!(length > kMinDirectionLength) || !std::isfinite(length)) {
    return glm::vec2(0.0f);
  }
  return glm::vec2(static_cast<float>(x / length), static_cast<float>(y / length));
}

glm::vec3 AnyPerpendicular(glm::vec3 direction) {
  glm::vec3 unit = Normalized(direction);
  glm::vec3 perpendicular = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), unit);
  // Close to vertical the cross product with up loses precision; right serves instead.
  if (glm::length(perpendicular) < 0.01f) {
    perpendicular = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), unit);
  }
  return Normalized(perpendicular);
}

float MoveTowards(float current, float target, float maxDistance) {
  float delta = target - current;
  // The zero test matters when maxDistance is negative: at the target, 0 > -1 holds, yet there is
  // no direction to step away in.
  if (!(std::fabs(delta) > maxDistance) || delta == 0.0f) {
    return target;
  }
  // From 2 towards 10, a maxDistance of 3 gives 5 and -3 gives -1.
  return current + (delta > 0.0f ? maxDistance : -maxDistance);
}

glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistance) {
  glm::vec2 delta = target - current;
  float distance = glm::length(delta);
  if (!(distance > maxDistance) || distance == 0.0f) {
    return target;
  }
  // From (0, 0) to (3, 4) with maxDistance 1, the ratio is 0.2 and the step (0.6, 0.8).
  return current + delta * (maxDistance / distance);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
  glm::vec3 delta = target - current;
  float distance = glm::length(delta);
  if (!(distance > maxDistance) || distance == 0.0f) {
    return target;
  }
  return current + delta * (maxDistance / distance);
}

// std::lerp gives a and b exactly at the ends and never overshoots between them.
float Lerp(float a, float b, float t) { return std::lerp(a, b, Clamp01(t)); }

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return std::lerp(a, b, t); }

// Componentwise std::lerp hits both ends exactly, which a + (b - a) * t need not do in float.
glm::vec2 LerpUnclamped(glm::vec2 a, glm::vec2 b, float t) {
  return glm::vec2(std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t));
}

glm::vec3 LerpUnclamped(glm::vec3 a, glm::vec3 b, float t) {
  return glm::vec3(std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t));
}

glm::vec3 Project(glm::vec3 v, glm::vec3 onNormal) {
  float lengthSquared = glm::dot(onNormal, onNormal);
  if (lengthSquared <= kMinDirectionLength * kMinDirectionLength) {
    return glm::vec3(0.0f);
  }
  // Dividing by the squared length lets onNormal have any length: (2, 3, 0) on (0, 2, 0) scales it
  // by 6 / 4, giving (0, 3, 0).
  return onNormal * (glm::dot(v, onNormal) / lengthSquared);
}

glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal) { return v - Project(v, planeNormal); }

glm::vec3 RotateTowards(glm::vec3 current, glm::vec3 target, float maxRadiansDelta,
                        float maxMagnitudeDelta) {
  float fromLength = glm::length(current);
  float toLength = glm::length(target);
  if (fromLength <= kMinDirectionLength || toLength <= kMinDirectionLength) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  glm::vec3 from = current / fromLength;
  glm::vec3 to = target / toLength;
  // A negative maxMagnitudeDelta can push the length below zero, which would flip the result, so
  // it stops at 0.
  float length = std::max(0.0f, MoveTowards(fromLength, toLength, maxMagnitudeDelta));
  glm::vec3 axis = glm::cross(from, to);
  float sine = glm::length(axis);
  float angle = std::atan2(sine, glm::dot(from, to));
  // At an angle of pi/2 the step stays within -pi/2..pi/2: it neither passes target nor turns away
  // beyond its opposite.
  float step = std::clamp(maxRadiansDelta, angle - kPi, angle);
  if (step >= angle) {
    return to * length;
  }
  if (sine > kMinDirectionLength) {
    axis /= sine;
  } else if (glm::dot(from, to) > 0.0f && step >= 0.0f) {
    // Already pointing the same way to within float precision.
    return to * length;
  } else {
    // Opposite (or identical and turning away): every perpendicular is as short a way round.
    axis = AnyPerpendicular(from);
  }
  // Rodrigues' rotation without its term along the axis, which is zero because axis is
  // perpendicular to from. Normalising removes rounding drift before the length is applied.
  glm::vec3 turned = from * std::cos(step) + glm::cross(axis, from) * std::sin(step);
  return Normalized(turned) * length;
}

}  // namespace engine
