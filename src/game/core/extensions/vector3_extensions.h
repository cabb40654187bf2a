#pragma once

// Vectors negated, divided safely, kept within a cone, or thrown in a random direction (the
// shards and forces of explosions).

#include <glm/glm.hpp>

namespace game {

class Vector3Extensions {
 public:
  Vector3Extensions() = delete;

  static glm::vec3 Inverse(glm::vec3 v) { return -v; }
  /// Component-wise v / scaleFactor, 0 where either is 0.
  static glm::vec3 InverseScale(glm::vec3 v, glm::vec3 scaleFactor);
  /// `vector` turned to lie within `coneAngle` degrees of `axis`. Exact for an axis that is the
  /// world forward direction, which is how the indicators use it.
  static glm::vec3 ClampVectorWithinCone(glm::vec3 vector, glm::vec3 axis, float coneAngle,
                                         bool normalize);
  /// A length in [minLength, maxLength] along one of the seven directions whose components are
  /// -1 or 0, or zero; kept as the explosions have always thrown.
  static glm::vec3 Random(glm::vec3 unused, float minLength, float maxLength);
};

}  // namespace game
