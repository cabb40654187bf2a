#pragma once

// A half-line from an origin along a direction: a gun's line of fire, a sensor beam, the line
// under the mouse pointer. Distances along a ray are in the units of its direction, which the
// constructor makes of length 1 so that they are world units.

#include <glm/vec3.hpp>

#include "engine/math/vectors.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  ///< Length 1, or zero for a ray that goes nowhere.

  Ray() = default;
  Ray(glm::vec3 origin, glm::vec3 direction) : origin(origin), direction(Normalized(direction)) {}

  bool operator==(const Ray&) const = default;
};

}  // namespace engine
