#pragma once

// Blends the colour of its object's tween target (a widget, a panel) between two colours. Code
// can start one from the present colour with `TweenColor::Begin`; several on one object run in
// component order.

#include "engine/animation/tweener.h"
#include "engine/math/color.h"

namespace engine {

class TweenColor : public Tweener {
 public:
  Color from = Color::white;
  Color to = Color::white;

  /// Plays `object`'s first colour tweener (added when it has none) from the present colour to
  /// `to` over `seconds`, from its start. A running one is replaced, finished callbacks and all.
  static TweenColor& Begin(SceneObject& object, float seconds, Color to);

  static void Describe(Type<TweenColor>& type);

 protected:
  void Apply(float eased) override;
};

}  // namespace engine
