#pragma once

// Gives each appearance of a pooled prop a size of its own: every enabling scales it by a random
// factor, and every disabling puts the authored scale back.

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace game {

class RandomScaleMultiplier : public engine::Component {
 public:
  float minMultiplier = 0.5f;
  float maxMultiplier = 1.5f;

  static void Describe(engine::Type<RandomScaleMultiplier>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 m_initialScale{1};
};

}  // namespace game
