#pragma once

// Keeps a sky object centred on the player's helicopter, or at a fixed height below it, so that
// the sky never comes nearer.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class SkyBoxScript : public engine::Component {
 public:
  glm::vec3 staticCenter{0};
  engine::Ref<engine::SceneObject> currentPlayerVehicle;
  bool lockHorizonLevel = false;
  float horizonLevel = 0;  ///< World height, with `lockHorizonLevel`.

  static void Describe(engine::Type<SkyBoxScript>& type);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
