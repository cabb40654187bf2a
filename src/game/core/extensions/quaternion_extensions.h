#pragma once

// Keeping a rotation within an angle of another.

#include <glm/gtc/quaternion.hpp>

namespace game {

class QuaternionExtensions {
 public:
  QuaternionExtensions() = delete;

  /// `q`, or the rotation `clampAngle` degrees from `clampAgainst` towards it when it is further.
  static glm::quat ClampQuaternionAngle(glm::quat q, glm::quat clampAgainst, float clampAngle);
};

}  // namespace game
