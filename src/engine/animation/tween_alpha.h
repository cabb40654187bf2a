#pragma once

// Fades its object's tween target (a widget's colour alpha, a panel's alpha) between two values.

#include "engine/animation/tweener.h"

namespace engine {

class TweenAlpha : public Tweener {
 public:
  float from = 1;
  float to = 1;

  /// Fades `object` from its present alpha to `to` over `seconds`, with its first alpha tweener
  /// (added when it has none). A running fade is replaced, finished callbacks and all.
  static TweenAlpha& Begin(SceneObject& object, float seconds, float to);

  static void Describe(Type<TweenAlpha>& type);

 protected:
  void Apply(float eased) override;
};

}  // namespace engine
