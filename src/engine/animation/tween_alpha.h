#pragma once

// Fades its object's tween target (a widget's colour alpha, a panel's alpha) between two values.

#include "engine/animation/tweener.h"

namespace engine {

class TweenAlpha : public Tweener {
 public:
  float from = 1;
  float to = 1;

  static void Describe(Type<TweenAlpha>& type);

 protected:
  void Apply(float eased) override;
};

}  // namespace engine
