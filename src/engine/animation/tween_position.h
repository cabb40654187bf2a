#pragma once

// Slides its object between two local positions.

#include <glm/glm.hpp>

#include "engine/animation/tweener.h"

namespace engine {

class TweenPosition : public Tweener {
 public:
  glm::vec3 from{0};
  glm::vec3 to{0};

  static void Describe(Type<TweenPosition>& type);

 protected:
  void Apply(float eased) override;
};

}  // namespace engine
