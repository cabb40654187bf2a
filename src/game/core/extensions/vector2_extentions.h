#pragma once

// Component-wise division of 2-vectors, for screen-space layout.

#include <glm/glm.hpp>

namespace game {

class Vector2Extentions {
 public:
  Vector2Extentions() = delete;

  /// No guard against a zero divisor: callers divide by sizes that are never zero.
  static glm::vec2 Divide(glm::vec2 vector, glm::vec2 divisor) { return vector / divisor; }
};

}  // namespace game
