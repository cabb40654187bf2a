#pragma once

// Sizes a widget to the screen every frame: the screen's shape times a multiple of the UI
// root's height, so that a full-screen fade or backdrop covers any window. Its scale is kept at
// 1 in the root's space whatever its parents' scales.

#include "engine/scene/component.h"

namespace game {

class ResizeWidgetWithScreenSize : public engine::Component {
 public:
  float sizeMultiplier = 1.25f;  ///< Of the root's height; above 1 leaves a margin.
  bool resizeCollider = true;    ///< A box collider on the widget follows its size.
  bool normalizeScale = true;

  void Resize();

  static void Describe(engine::Type<ResizeWidgetWithScreenSize>& type);

 protected:
  void OnEnable() override { Resize(); }
  void Update() override { Resize(); }
};

}  // namespace game
