#pragma once

// Spins a part, such as a rotor, at a steady rate about one or more of its own axes.

#include "engine/scene/component.h"

namespace game {

class RotateGameObject : public engine::Component {
 public:
  float rotationSpeed = 360;  ///< Degrees a second.
  bool rotateX = false;
  bool rotateY = true;
  bool rotateZ = false;
  bool randomStart = false;  ///< Start at a random angle, so that copies do not spin in step.
  glm::vec3 m_rotationAxis{0};

  static void Describe(engine::Type<RotateGameObject>& type);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
