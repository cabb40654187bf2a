#pragma once

// Moves its object in a straight line at a steady speed on every physics step, in the world's
// axes or in its own. The simple camera-rig moves build on its fields.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

enum class SimpleMoveMode { WorldSpace = 0, LocalSpace = 1 };
ENUM_NAMES(SimpleMoveMode, WorldSpace, LocalSpace);

class SimpleMove : public engine::Component {
 public:
  using Mode = SimpleMoveMode;

  float speed = 0;  ///< Units per second.
  glm::vec3 direction{0};
  Mode mode = Mode::WorldSpace;

  static void Describe(engine::Type<SimpleMove>& type);

 protected:
  void PhysicsStep() override;
};

}  // namespace game
