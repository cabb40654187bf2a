#pragma once

// Where a developer meant to put the helicopter in a test scene; it holds the place only.

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace game {

class TeleportPlayer : public engine::Component {
 public:
  glm::vec3 origin{0};
  bool teleported = false;

  static void Describe(engine::Type<TeleportPlayer>& type);
};

}  // namespace game
