/*
 * Limits a heading in two stages: pitch first, then height.
 * TestDirectionalVectorAgainstConstraints cuts the pitch to the limit, has UpdateState classify
 * the current height, and passes the pitch-limited heading to the handler for that state. Inside
 * the band a handler bends the heading only when a ray along it soon meets a boundary; outside,
 * another aims back at the boundary plane. Heights are compared directly with each boundary's
 * `distance`, so the band tests rely on upward unit normals.
 */
#include "game/player/flight/directional_constraint.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/vectors.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;

// The angle of `v` above the plane with unit normal `normal`, in radians.
float AngleVectorPlane(glm::vec3 v, glm::vec3 normal) {
  // `v` must be a unit vector, because the dot product is used as a cosine. Rounding can push it
  // just past 1, where acos gives NaN, hence the clamp. A `v` with y = 0.5 against an upward
  // normal gives acos = 60 degrees, so 30 degrees above the plane.
  const float cosine = std::clamp(glm::dot(v, normal), -1.0f, 1.0f);
  return 1.5707964f - std::acos(cosine);
}

// The distance along the line from `origin` along `direction` to the plane, when it is not
// parallel.
bool LineToPlane(glm::vec3 origin, glm::vec3 direction, glm::vec3 normal, glm::vec3 point,
                 float& along) {
  // With a unit `direction`, `along` is a distance in world units; it is negative when the plane
  // lies behind the origin. The near-zero test avoids dividing by almost nothing, and `along` is
  // then left untouched.
  const float denominator = glm::dot(direction, normal);
  if (std::fabs(denominator) < 1e-6f) return false;
  along = glm::dot(point - origin, normal) / denominator;
  return true;
}

// Whether the ray meets the plane strictly between 0 and `range` ahead.
bool HitWithin(glm::vec3 origin, glm::vec3 direction, const BoundaryPlane& boundary, float range) {
  float along = 0;
  const glm::vec3 normal = boundary.planeNormal;
  return LineToPlane(origin, direction, normal, normal * boundary.distance, along) && along > 0 &&
         along < range;
}

// Needs a unit normal: the dot product is the signed height over the plane, which is then taken
// off along the normal.
glm::vec3 ProjectPointOnPlane(glm::vec3 normal, glm::vec3 planePoint, glm::vec3 point) {
  return point - glm::dot(point - planePoint, normal) * normal;
}

}  // namespace

// Falls back to this component's own object when no owner is set or it is gone, so the height
// tests always have a position.
glm::vec3 DirectionalConstraint::Origin() const {
  const engine::SceneObject* vehicle = owner.TryGet();
  return vehicle ? vehicle->position() : object().position();
}

bool DirectionalConstraint::TestDirectionalVectorAgainstConstraints(glm::vec3 directionVector,
                                                                    glm::vec3& constrainedVector) {
  glm::vec3 r;
  const bool pitched = PitchAngleConstraint(directionVector, r);
  const glm::vec3 d = pitched ? r : directionVector;
  // The state must be fresh before the switch, since the vehicle has moved since the last call.
  UpdateState();
  glm::vec3 c = d;
  bool changed = false;
  switch (state) {
    case ConstraintState::outsideBoundaringFacingBoundaries:
      changed = OutsideFacingBoundaries(d, c);
      break;
    case ConstraintState::insideBoundariesButOutsideSafeZone:
      changed = InsideBoundariesButOutsideSafeZone(d, c);
      break;
    default:
      // In the safe zone the pitch result stands alone. `r` is filled even when the pitch was
      // within its limit, so the caller still receives a direction.
      constrainedVector = r;
      return pitched;
  }
  constrainedVector = c;
  return pitched || changed;
}

bool DirectionalConstraint::PitchAngleConstraint(glm::vec3 directionVector,
                                                 glm::vec3& constrainedVector) {
  const float a = AngleVectorPlane(directionVector, {0, 1, 0}) * kRadiansToDegrees;
  _currentPitchAngle = a;
  float delta = 0;
  // `delta` is the signed excess over the limit. With a limit of 60, a pitch of 70 gives 10 and a
  // pitch of -75 gives -15; exactly 60 passes unchanged.
  if (a > maxPitchAngle) {
    delta = a - maxPitchAngle;
  } else if (a < -maxPitchAngle) {
    delta = a + maxPitchAngle;
  } else {
    constrainedVector = directionVector;
    return false;
  }
  _deltaAngle = delta;
  // Turning by just the excess about the object's right axis changes the pitch and leaves the rest
  // of the heading alone.
  constrainedVector = engine::AngleAxis(delta, object().right()) * directionVector;
  return true;
}

void DirectionalConstraint::UpdateState() {
  const bool safe = CheckIfOriginIsInSafeZone();
  const bool within = CheckIfOriginIsWithinBoundingPlanes();
  // The last test wins, so a height outside the band is never reported as safe. With boundaries at
  // 10 and 100 and a sensor distance of 20, a height of 50 is safe, 25 is inside but not safe, and
  // 5 is outside.
  if (safe) state = ConstraintState::insideSafeZone;
  if (!safe && within) state = ConstraintState::insideBoundariesButOutsideSafeZone;
  if (!within) state = ConstraintState::outsideBoundaringFacingBoundaries;
}

bool DirectionalConstraint::CheckIfOriginIsInSafeZone() const {
  const float h = Origin().y;
  // Once `sensorDistance` reaches half the band's height no safe zone is left: for 10 to 100 and a
  // distance of 45, the height would have to be both above and below 55.
  return h > minBoundary.distance + sensorDistance && h < maxBoundary.distance - sensorDistance;
}

bool DirectionalConstraint::CheckIfOriginIsWithinBoundingPlanes() const {
  const float h = Origin().y;
  return h > minBoundary.distance && h < maxBoundary.distance;
}

bool DirectionalConstraint::InsideBoundariesButOutsideSafeZone(glm::vec3 directionVector,
                                                               glm::vec3& constrainedVector) {
  const bool hit = TestConstraintsFromWithinBoundaries(directionVector, constrainedVector);
  if (hit && debug) engine::log::Info("we have an intersection");
  return hit;
}

bool DirectionalConstraint::TestConstraintsFromWithinBoundaries(glm::vec3 directionVector,
                                                                glm::vec3& constrainedVector) {
  const glm::vec3 origin = Origin();
  // The unit length makes the hit distance comparable with `sensorDistance`.
  const glm::vec3 n = engine::Normalized(directionVector);
  const bool hitMin = HitWithin(origin, n, minBoundary, sensorDistance);
  const bool hitMax = HitWithin(origin, n, maxBoundary, sensorDistance);
  // Without a hit this point leads back to the incoming heading, so the output is that heading at
  // unit length.
  glm::vec3 p = origin + directionVector;
  if (hitMin)
    p = CalculateConstrainedDirection(directionVector, minBoundary);
  else if (hitMax)
    p = CalculateConstrainedDirection(directionVector, maxBoundary);
  constrainedVector = engine::Normalized(p - origin);
  return hitMin || hitMax;
}

// Returns a world position to aim at, not a direction; the caller subtracts the origin. `boundary`
// is taken by value because GetPlane is not const.
glm::vec3 DirectionalConstraint::CalculateConstrainedDirection(glm::vec3 directionVector,
                                                               BoundaryPlane boundary) {
  const glm::vec3 origin = Origin();
  const glm::vec3 n = engine::Normalized(directionVector);
  glm::vec3 i{0};
  float along = 0;
  if (LineToPlane(origin, n, boundary.planeNormal, boundary.planeNormal * boundary.distance, along))
    i = origin + along * n;
  const glm::vec3 q = FindConstrainedIntersectionPointOnPlane(
      boundary.GetPlane(), engine::Ray{origin, n}, sensorDistance, object().up());
  // Blends from the raw hit `i` to the point `q` further along the boundary: 0 keeps the heading,
  // 1 aims straight at `q`, and the clamp prevents overshooting either.
  return i + (q - i) * std::clamp(interpolationValue, 0.0f, 1.0f);
}

glm::vec3 DirectionalConstraint::FindConstrainedIntersectionPointOnPlane(const engine::Plane& plane,
                                                                         const engine::Ray& ray,
                                                                         float, glm::vec3) {
  const glm::vec3 nb = plane.normal;
  const glm::vec3 boundaryPoint = nb * plane.distance;
  const glm::vec3 rc = object().right();
  const glm::vec3 origin = ray.origin;
  // The line where the vehicle's vertical plane (normal rc, through the origin) meets the
  // boundary plane.
  const glm::vec3 direction = glm::cross(rc, nb);
  // `direction` is not unit length unless `rc` and `nb` are perpendicular unit vectors, so the
  // intersection formula below divides by its squared length.
  const float squared = glm::dot(direction, direction);
  if (squared <= 1e-10f) return origin;  // flying sideways into the plane: no such line
  const float d1 = glm::dot(rc, origin);
  const float d2 = glm::dot(nb, boundaryPoint);
  const glm::vec3 onLine =
      (d1 * glm::cross(nb, direction) + d2 * glm::cross(direction, rc)) / squared;
  const glm::vec3 l = engine::Normalized(direction);
  const glm::vec3 k = onLine + glm::dot(origin - onLine, l) * l;  // nearest to the origin
  const glm::vec3 offset = origin - k;
  // Pythagoras on a sphere of radius `sensorDistance` around the origin. At height 16 over a
  // boundary at 10 with a distance of 10, the offset is 6 and `s` is 8, so the point lies 8 ahead
  // on the plane. If the line is out of reach, the max keeps the root valid and the nearest point
  // is returned.
  const float s =
      std::sqrt(std::max(0.0f, sensorDistance * sensorDistance - glm::dot(offset, offset)));
  return k + s * l;
}

bool DirectionalConstraint::OutsideFacingBoundaries(glm::vec3 directionVector,
                                                    glm::vec3& constrainedVector) {
  const glm::vec3 origin = Origin();
  const bool below = origin.y < minBoundary.distance;
  const BoundaryPlane& b = below ? minBoundary : maxBoundary;
  const glm::vec3 normal = b.UnitNormal();
  const glm::vec3 p = ProjectPointOnPlane(normal, normal * b.distance, origin);
  const glm::vec3 w = engine::ProjectOnPlane(directionVector, b.planeNormal);
  // Aims at a point on the boundary ahead of the vehicle. From height 4 below a boundary at 10,
  // with a level heading and a sensor distance of 8, the vector is 6 up and 8 ahead, or 0.6 and
  // 0.8 once normalized.
  constrainedVector = engine::Normalized(p + w * sensorDistance - origin);
  // A heading that already returns at least as steeply is kept, so the correction never flattens a
  // faster return. In the example above, a unit heading with y = 0.7 passes unchanged.
  if ((below && directionVector.y >= constrainedVector.y) ||
      (!below && directionVector.y <= constrainedVector.y)) {
    constrainedVector = directionVector;
    return false;
  }
  return true;
}

// The state and the two measured angles are left out, as they are worked out again at run time.
void DirectionalConstraint::Describe(engine::Type<DirectionalConstraint>& type) {
  type.Field("minBoundary", &DirectionalConstraint::minBoundary)
      .Field("maxBoundary", &DirectionalConstraint::maxBoundary)
      .Field("owner", &DirectionalConstraint::owner)
      .Field("debug", &DirectionalConstraint::debug)
      .Field("sensorDistance", &DirectionalConstraint::sensorDistance)
      .Field("interpolationValue", &DirectionalConstraint::interpolationValue)
      .Field("maxPitchAngle", &DirectionalConstraint::maxPitchAngle, "degrees");
}
REGISTER_COMPONENT(DirectionalConstraint, engine::Component);

}  // namespace game
