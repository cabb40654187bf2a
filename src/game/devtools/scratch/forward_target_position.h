#pragma once

// Two positions kept from an aiming experiment; it does nothing each step.

#include <glm/glm.hpp>
#include "engine/scene/component.h"

namespace game {

class ForwardTargetPosition : public engine::Component {
 public:
  glm::vec3 localSpacePositionVector{0};
  glm::vec3 worldSpacePositionVector{0};

  static void Describe(engine::Type<ForwardTargetPosition>& type);
};

}  // namespace game
