#pragma once

// A button that shows another screen.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class SwitchScreenButton : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> newScreen;  ///< An object with a `ScreenObject`.
  bool showTransition = false;

  void OnClick();

  static void Describe(engine::Type<SwitchScreenButton>& type);
};

}  // namespace game
