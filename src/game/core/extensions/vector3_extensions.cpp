/*
 * Scales, cone limits and random throws for 3-vectors; the last two share a normalising helper
 * that gives zero for a vector too short to have a direction.
 */
#include "game/core/extensions/vector3_extensions.h"

#include "engine/math/rotation.h"
#include "engine/scene/world.h"
#include "game/core/extensions/quaternion_extensions.h"

namespace game {

namespace {
constexpr float kShortest = 1e-5f;

glm::vec3 Unit(glm::vec3 v) {
  // Avoids dividing by a length of or near zero.
  const float length = glm::length(v);
  return length > kShortest ? v / length : glm::vec3(0);
}
}  // namespace

glm::vec3 Vector3Extensions::InverseScale(glm::vec3 v, glm::vec3 scaleFactor) {
  glm::vec3 result(0);
  for (int i = 0; i < 3; ++i)
    result[i] = (v[i] == 0 || scaleFactor[i] == 0) ? 0 : v[i] / scaleFactor[i];
  return result;
}

glm::vec3 Vector3Extensions::ClampVectorWithinCone(glm::vec3 vector, glm::vec3 axis,
                                                   float coneAngle, bool normalize) {
  // This rotation carries the axis onto the vector, so limiting it limits the tilt. For a forward
  // axis the reference below is the identity, and the clamp acts on the tilt angle itself.
  const glm::quat towardsVector = engine::FromToRotation(axis, vector);
  const glm::quat towardsAxis = engine::FromToRotation(glm::vec3(0, 0, 1), axis);
  const glm::quat clamped =
      QuaternionExtensions::ClampQuaternionAngle(towardsVector, towardsAxis, coneAngle);
  const glm::vec3 unit = Unit(axis);
  // The result has length 1 when normalised, otherwise the length of `vector`.
  return normalize ? clamped * unit : clamped * (unit * glm::length(vector));
}

glm::vec3 Vector3Extensions::Random(glm::vec3, float minLength, float maxLength) {
  engine::Random& random = engine::World::Get().random();
  const float length = random.Range(minLength, maxLength);
  const glm::vec3 direction(random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1));
  // Unit gives diagonal throws the same reach as straight ones.
  return length * Unit(direction);
}

}  // namespace game
