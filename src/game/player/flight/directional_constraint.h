#pragma once

// Keeps the helicopter's heading inside a height band and below a pitch limit. The forward
// target controller hands it the vehicle's forward direction after each turn. Near a boundary
// the heading is bent so that the vehicle meets the boundary plane at a shallow angle and flies
// along it; outside the band it is turned back towards the boundary that was crossed.
//
// The safe zone is the band shrunk by `sensorDistance` at both ends; inside it only the pitch
// limit applies.

#include <glm/glm.hpp>

#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/player/flight/boundary_plane.h"

namespace game {

enum class ConstraintState {
  insideSafeZone = 0,
  insideBoundariesButOutsideSafeZone = 1,
  outsideBoundariesFacingAway = 2,
  outsideBoundaringFacingBoundaries = 3,
};
ENUM_NAMES(ConstraintState, insideSafeZone, insideBoundariesButOutsideSafeZone,
           outsideBoundariesFacingAway, outsideBoundaringFacingBoundaries);

class DirectionalConstraint : public engine::Component {
 public:
  BoundaryPlane minBoundary;
  BoundaryPlane maxBoundary;
  /// The vehicle whose position is tested.
  engine::Ref<engine::SceneObject> owner;
  bool debug = false;
  /// Look-ahead distance, and the width of the zone next to each boundary.
  float sensorDistance = 0;
  /// How far the corrected aim moves from the raw boundary hit towards the along-boundary point.
  float interpolationValue = 0;
  float maxPitchAngle = 60;  ///< Degrees.
  float _deltaAngle = 0;
  float _currentPitchAngle = 0;
  ConstraintState state = ConstraintState::insideSafeZone;

  /// True when the direction was changed; `constrainedVector` always receives a direction.
  bool TestDirectionalVectorAgainstConstraints(glm::vec3 directionVector,
                                               glm::vec3& constrainedVector);

  bool PitchAngleConstraint(glm::vec3 directionVector, glm::vec3& constrainedVector);
  void UpdateState();
  bool CheckIfOriginIsInSafeZone() const;
  bool CheckIfOriginIsWithinBoundingPlanes() const;
  void InsideSafeZone() {}
  bool InsideBoundariesButOutsideSafeZone(glm::vec3 directionVector, glm::vec3& constrainedVector);
  bool OutsideFacingBoundaries(glm::vec3 directionVector, glm::vec3& constrainedVector);
  bool TestConstraintsFromWithinBoundaries(glm::vec3 directionVector, glm::vec3& constrainedVector);
  glm::vec3 CalculateConstrainedDirection(glm::vec3 directionVector, BoundaryPlane boundary);
  /// The point of the boundary plane, in the vehicle's vertical plane, `sensorDistance` from
  /// the ray's origin and ahead of the vehicle. The radius and up vector are kept for callers.
  glm::vec3 FindConstrainedIntersectionPointOnPlane(const engine::Plane& plane,
                                                    const engine::Ray& ray, float constraintRadius,
                                                    glm::vec3 upVector);

  static void Describe(engine::Type<DirectionalConstraint>& type);

 private:
  glm::vec3 Origin() const;
};

}  // namespace game
