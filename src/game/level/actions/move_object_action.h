#pragma once

// An action that puts an object at an authored position and rotation.

#include <glm/glm.hpp>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "game/level/actions/state_action.h"

namespace game {

class MoveObjectAction : public StateAction {
 public:
  engine::Ref<engine::SceneObject> targetTransform;
  glm::vec3 position{0};     ///< World position.
  glm::vec3 eulerAngles{0};  ///< World rotation, degrees.

  void Execute() override;

  static void Describe(engine::Type<MoveObjectAction>& type);
};

}  // namespace game
