#pragma once

// What colour and alpha tweeners drive: a component that has a colour (a widget, a panel, a
// lamp) implements this, and the tweener finds it on its object. Alpha goes through the colour
// unless the component keeps an alpha of its own, as a panel does.

#include "engine/math/color.h"

namespace engine {

class TweenTarget {
 public:
  virtual ~TweenTarget() = default;
  virtual Color tweenColor() const = 0;
  virtual void SetTweenColor(Color color) = 0;
  virtual float tweenAlpha() const { return tweenColor().a; }
  virtual void SetTweenAlpha(float alpha) {
    Color color = tweenColor();
    color.a = alpha;
    SetTweenColor(color);
  }
};

}  // namespace engine
