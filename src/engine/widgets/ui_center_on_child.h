#pragma once

// `UICenterOnChild` springs a scroll view so that a chosen item stands in the middle of its
// window, along the axes the view can move.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class UISpringPanel;

class UICenterOnChild : public Component {
 public:
  float springStrength = 6;

  /// Starts the spring; null when there is no clipping panel here.
  UISpringPanel* CenterOn(SceneObject& child);

  static void Describe(Type<UICenterOnChild>& type);
};

}  // namespace engine
