/*
 * Builds engine planes from an authored normal and distance, normalizing the normal on each
 * request so that the authored one may have any length.
 */
#include "game/player/flight/boundary_plane.h"

#include "engine/math/vectors.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

glm::vec3 BoundaryPlane::UnitNormal() const { return engine::Normalized(planeNormal); }

engine::Plane BoundaryPlane::GetPlane() {
  // Set field by field: the plane's constructors would not keep a zero normal.
  _plane.normal = UnitNormal();
  _plane.distance = distance;
  return _plane;
}

// Flips the sign of the distance and keeps the normal, overwriting the same _plane that GetPlane
// fills.
engine::Plane BoundaryPlane::GetInvertedPlane() {
  _plane.normal = UnitNormal();
  _plane.distance = -distance;
  return _plane;
}

// Flips the normal and keeps the distance. For normal (0, 1, 0) and distance 5 this gives (0, -1,
// 0) and 5: the same surface as GetInvertedPlane's (0, 1, 0) and -5, but facing the other way.
BoundaryPlane BoundaryPlane::Inverse() const {
  BoundaryPlane inverse;
  inverse.planeNormal = -planeNormal;
  inverse.distance = distance;
  return inverse;
}

void BoundaryPlane::Describe(engine::Type<BoundaryPlane>& type) {
  type.Field("planeNormal", &BoundaryPlane::planeNormal)
      .Field("distance", &BoundaryPlane::distance);
}
REGISTER_RECORD(BoundaryPlane);

}  // namespace game
