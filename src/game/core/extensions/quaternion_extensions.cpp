/*
 * Measures the angle between two rotations by their dot product and, beyond the limit, slerps from
 * the reference by limit / angle.
 */
#include "game/core/extensions/quaternion_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"

namespace game {

namespace {
constexpr float kSame = 0.999999f;
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

glm::quat QuaternionExtensions::ClampQuaternionAngle(glm::quat q, glm::quat clampAgainst,
                                                     float clampAngle) {
  // The absolute value treats q and -q as the one rotation they are; the minimum keeps rounding
  // from pushing acos out of its domain.
  const float d = std::min(std::fabs(glm::dot(q, clampAgainst)), 1.0f);
  const float angle = d > kSame ? 0 : 2 * std::acos(d) * kDegreesPerRadian;
  // An angle of 90 with a limit of 30 goes a third of the way.
  if (angle > clampAngle) return engine::Slerp(clampAgainst, q, clampAngle / angle);
  return q;
}

}  // namespace game
