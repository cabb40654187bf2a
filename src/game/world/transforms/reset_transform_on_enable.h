#pragma once

// Puts its object back at the local pose it had when it first woke, each time it is enabled:
// pooled props start from their authored place.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace game {

class ResetTransformOnEnable : public engine::Component {
 public:
  static void Describe(engine::Type<ResetTransformOnEnable>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  bool _initialized = false;
  glm::vec3 _initialPos{0};
  glm::quat _initialRot{1, 0, 0, 0};
};

}  // namespace game
