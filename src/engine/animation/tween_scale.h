#pragma once

// Grows or shrinks its object between two local scales.

#include <glm/glm.hpp>

#include "engine/animation/tweener.h"

namespace engine {

class TweenScale : public Tweener {
 public:
  glm::vec3 from{1};
  glm::vec3 to{1};

  static void Describe(Type<TweenScale>& type);

 protected:
  void Apply(float eased) override;
};

}  // namespace engine
