#pragma once

// One height boundary of the flight: a normal and a distance. With an upward normal, `distance`
// is the boundary's height.

#include <glm/glm.hpp>

#include "engine/math/plane.h"
#include "engine/scene/type.h"

namespace game {

struct BoundaryPlane {
  glm::vec3 planeNormal{0, 1, 0};
  float distance = 0;
  engine::Plane _plane;

  /// The plane with the unit normal through -distance × normal; a zero normal stays zero.
  engine::Plane GetPlane();
  /// The same normal through +distance × normal.
  engine::Plane GetInvertedPlane();
  BoundaryPlane Inverse() const;
  /// The unit normal; zero for a normal of length 1e-5 or less.
  glm::vec3 UnitNormal() const;

  static void Describe(engine::Type<BoundaryPlane>& type);
};

}  // namespace game
