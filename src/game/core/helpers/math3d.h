#pragma once

// Plane, line and angle geometry for the flight constraints, the follow camera, waypoint paths
// and indicators. unit(v) below is v over its length, or zero for a length of 1e-5 or less.

#include <glm/glm.hpp>

namespace game {

class Math3d {
 public:
  Math3d() = delete;

  /// The line where two planes meet; false for planes that are parallel or nearly so, with the
  /// line point at the origin.
  static bool PlanePlaneIntersection(glm::vec3& linePoint, glm::vec3& lineVec,
                                     glm::vec3 plane1Normal, glm::vec3 plane1Position,
                                     glm::vec3 plane2Normal, glm::vec3 plane2Position);
  /// Where a line meets a plane; the length is counted in units of `lineVec`, so pass a unit
  /// direction.
  static bool LinePlaneIntersection(glm::vec3& intersection, glm::vec3 linePoint, glm::vec3 lineVec,
                                    glm::vec3 planeNormal, glm::vec3 planePoint);
  /// Whether the line meets the plane strictly between its start and `distance`.
  static bool LinePlaneIntersection(glm::vec3 linePoint, glm::vec3 lineVec, glm::vec3 planeNormal,
                                    glm::vec3 planePoint, float distance);
  static glm::vec3 ClosestPointOnCircle(glm::vec3 position, glm::vec3 circleCenterPosition,
                                        float radius);
  static glm::vec3 GetClosesPointOnLineSegment(glm::vec3 startPoint, glm::vec3 endPoint,
                                               glm::vec3 point);
  static glm::vec3 ProjectPointOnPlane(glm::vec3 planeNormal, glm::vec3 planePoint,
                                       glm::vec3 point);
  /// The normal is taken as unit length.
  static glm::vec3 ProjectVectorOnPlane(glm::vec3 planeNormal, glm::vec3 vector);
  /// Radians, positive on the normal's side; both vectors unit length.
  static float AngleVectorPlane(glm::vec3 vector, glm::vec3 normal);
  /// 1, -1 or 0: on which side of `fwd` the target lies, seen along `up`.
  static float AngleDir(glm::vec3 fwd, glm::vec3 targetDir, glm::vec3 up);
};

}  // namespace game
