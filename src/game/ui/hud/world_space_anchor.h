#pragma once

// Pins a HUD object over a fixed point of the world, as the world camera sees it.

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace game {

class WorldSpaceAnchor : public engine::Component {
 public:
  glm::vec3 worldSpacePosition{0};  ///< The point followed.

  static void Describe(engine::Type<WorldSpaceAnchor>& type);

 protected:
  void Update() override;
};

}  // namespace game
