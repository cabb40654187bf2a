#pragma once

// The base of pooled UI elements that hand themselves back to the interface's pool.

#include "engine/scene/component.h"

namespace game {

class GUIElementBaseClass : public engine::Component {
 public:
  void DestroyThisGUIElement();
  void DestroyThisGUIElement(float delay);

  static void Describe(engine::Type<GUIElementBaseClass>& type);
};

/// Returns `element` to the pool (after `delay` game seconds), or destroys it at once when there
/// is no GUI system.
void ReturnGUIElement(engine::SceneObject& element, float delay);

}  // namespace game
