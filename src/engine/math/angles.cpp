#include "engine/math/angles.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/vectors.h"

namespace engine {

float Repeat(float t, float length) {
  if (!(length > 0.0f)) {
    return 0.0f;
  }
  float wrapped = t - std::floor(t / length) * length;
  // Rounding can land a hair outside the range, e.g. exactly on length for a tiny negative t.
  if (wrapped >= length || wrapped < 0.0f) {
    return 0.0f;
  }
  return wrapped;
}

float PingPong(float t, float length) {
  if (!(length > 0.0f)) {
    return 0.0f;
  }
  float phase = Repeat(t, length * 2.0f);
  return length - std::fabs(phase - length);
}

float NormalizeAngle360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) {
    wrapped += 360.0f;
  }
  // A tiny negative angle plus 360 rounds to 360 itself, which is the same heading as 0.
  if (wrapped >= 360.0f) {
    wrapped = 0.0f;
  }
  return wrapped;
}

float Angle(glm::vec3 from, glm::vec3 to) {
  glm::vec3 a = Normalized(from);
  glm::vec3 b = Normalized(to);
  // atan2 keeps small angles accurate where acos of a dot product near 1 would not.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

}  // namespace engine
