#pragma once

// A `UIPanel` gathers the widgets below it: its alpha multiplies into all of them (a canvas
// group), its depth orders it against other panels, and it may clip what lies below it to a
// rectangle (a scroll view's window). A panel can be made non-interactable, which keeps its
// widgets visible but takes their pointer and focus away.

#include <glm/glm.hpp>

#include "engine/animation/tween_target.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {

class UIPanel : public Component, public TweenTarget {
 public:
  float alpha = 1;  ///< 0..1.
  int depth = 0;
  bool clipping = false;
  glm::vec2 clipSize{400, 300};  ///< Units; the clip rectangle is centred on the object.
  glm::vec2 clipOffset{0};       ///< Moves the clip rectangle; a scroll view keeps it in place.
  bool interactable = true;

  void SetAlpha(float value);
  /// The clip rectangle in the object's local space; the root's rectangle when not clipping.
  Rect clipRect() const;
  /// The panel's width: the clip rectangle's when clipping, else the root's.
  float width() const;
  /// Nothing to do: widgets lay themselves out when they change. Kept for callers that ask.
  void Refresh() {}

  // TweenTarget: a panel's colour is white with its alpha.
  Color tweenColor() const override { return Color{1, 1, 1, alpha}; }
  void SetTweenColor(Color c) override { SetAlpha(c.a); }
  float tweenAlpha() const override { return alpha; }
  void SetTweenAlpha(float value) override { SetAlpha(value); }

  static void Describe(Type<UIPanel>& type);
};

}  // namespace engine
