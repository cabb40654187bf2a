#pragma once

// Turns its object between two local orientations, given as Euler degrees and blended angle by
// angle, so that a turn of 360 degrees or more spins.

#include <glm/glm.hpp>

#include "engine/animation/tweener.h"

namespace engine {

class TweenRotation : public Tweener {
 public:
  glm::vec3 from{0};
  glm::vec3 to{0};

  static void Describe(Type<TweenRotation>& type);

 protected:
  void Apply(float eased) override;
};

}  // namespace engine
