/*
 * Stateless geometry on planes, lines, circles, segments and angles. Lengths too short to divide
 * by go through Unit, which returns zero for them, while the plane tests check their denominator
 * and report failure as false.
 */
#include "game/core/helpers/math3d.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr float kParallelLimit = 0.006f;
constexpr float kShortest = 1e-5f;

glm::vec3 Unit(glm::vec3 v) {
  const float length = glm::length(v);
  return length > kShortest ? v / length : glm::vec3(0);
}

}  // namespace

bool Math3d::PlanePlaneIntersection(glm::vec3& linePoint, glm::vec3& lineVec,
                                    glm::vec3 plane1Normal, glm::vec3 plane1Position,
                                    glm::vec3 plane2Normal, glm::vec3 plane2Position) {
  lineVec = glm::cross(plane1Normal, plane2Normal);
  linePoint = glm::vec3(0);
  // This direction lies in plane 2, at right angles to the shared line, so going along it from
  // plane2Position reaches plane 1.
  const glm::vec3 along = glm::cross(plane2Normal, lineVec);
  const float denominator = glm::dot(plane1Normal, along);
  // For unit normals the denominator is the squared sine of the angle between the planes, so 0.006
  // rejects planes within about 4.4 degrees of parallel. lineVec keeps its cross product even
  // then.
  if (std::fabs(denominator) <= kParallelLimit) return false;
  const float t = glm::dot(plane1Normal, plane1Position - plane2Position) / denominator;
  linePoint = plane2Position + t * along;
  return true;
}

bool Math3d::LinePlaneIntersection(glm::vec3& intersection, glm::vec3 linePoint, glm::vec3 lineVec,
                                   glm::vec3 planeNormal, glm::vec3 planePoint) {
  intersection = glm::vec3(0);
  const float denominator = glm::dot(lineVec, planeNormal);
  if (denominator == 0) return false;
  // With the plane 10 ahead, a unit lineVec gives 10 and lands on it; a lineVec of length 2 gives
  // 5 and stops halfway.
  const float length = glm::dot(planePoint - linePoint, planeNormal) / denominator;
  intersection = linePoint + Unit(lineVec) * length;
  return true;
}

bool Math3d::LinePlaneIntersection(glm::vec3 linePoint, glm::vec3 lineVec, glm::vec3 planeNormal,
                                   glm::vec3 planePoint, float distance) {
  const float denominator = glm::dot(lineVec, planeNormal);
  if (denominator == 0) return false;
  const float t = glm::dot(planePoint - linePoint, planeNormal) / denominator;
  // Both ends are excluded: a line starting on the plane gives t = 0 and false, and a plane behind
  // the start gives a negative t.
  return t > 0 && t < distance;
}

glm::vec3 Math3d::ClosestPointOnCircle(glm::vec3 position, glm::vec3 circleCenterPosition,
                                       float radius) {
  const glm::vec3 offset = position - circleCenterPosition;
  // The centre has no direction towards the circle, so a position there comes back unchanged.
  if (glm::length(offset) <= kShortest) return position;
  return circleCenterPosition + Unit(offset) * radius;
}

glm::vec3 Math3d::GetClosesPointOnLineSegment(glm::vec3 startPoint, glm::vec3 endPoint,
                                              glm::vec3 point) {
  const glm::vec3 segment = endPoint - startPoint;
  const float length = glm::length(segment);
  const glm::vec3 direction = Unit(segment);
  const float t = glm::dot(point - startPoint, direction);
  // A segment of no length has a zero direction, so t is 0 and startPoint is returned without a
  // division by zero.
  if (t <= 0) return startPoint;
  if (t > length) return endPoint;
  return startPoint + direction * t;
}

glm::vec3 Math3d::ProjectPointOnPlane(glm::vec3 planeNormal, glm::vec3 planePoint,
                                      glm::vec3 point) {
  return point - Unit(planeNormal) * glm::dot(planeNormal, point - planePoint);
}

glm::vec3 Math3d::ProjectVectorOnPlane(glm::vec3 planeNormal, glm::vec3 vector) {
  return vector - planeNormal * glm::dot(vector, planeNormal);
}

float Math3d::AngleVectorPlane(glm::vec3 vector, glm::vec3 normal) {
  // Clamped so that rounding just past 1 gives the edge angle, not NaN.
  const float cosine = std::clamp(glm::dot(vector, normal), -1.0f, 1.0f);
  // acos gives the angle to the normal, and a quarter turn less that is the angle to the plane: a
  // cosine of 1 gives pi/2, 0 gives 0 and -1 gives -pi/2.
  return std::numbers::pi_v<float> / 2 - std::acos(cosine);
}

float Math3d::AngleDir(glm::vec3 fwd, glm::vec3 targetDir, glm::vec3 up) {
  // Facing +z with +y up, a target towards +x gives 1 and one towards -x gives -1; straight ahead
  // or behind gives 0.
  const float side = glm::dot(glm::cross(fwd, targetDir), up);
  if (side > 0) return 1;
  if (side < 0) return -1;
  return 0;
}

}  // namespace game
