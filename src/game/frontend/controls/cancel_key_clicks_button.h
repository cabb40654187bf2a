#pragma once

// Lets the cancel key (Escape, or a pad's back button) press a menu's way back while the object
// it sits on holds the key focus, as the screen's hint promises: the sea chart keeps the focus
// from its first moment, so its BACK would otherwise need the pointer or a step up.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CancelKeyClicksButton : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> button;  ///< Clicked on cancel; its own checks still apply.

  /// The widget toolkit's key event on the focused object.
  void OnKey(int key);

  static void Describe(engine::Type<CancelKeyClicksButton>& type);
};

}  // namespace game
