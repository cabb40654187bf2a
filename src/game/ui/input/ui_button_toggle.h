#pragma once

// Switches an object on and off with each click of its button.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class UIButtonToggle : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  bool state = true;  ///< The target's flag after the last click.

  void OnClick();

  static void Describe(engine::Type<UIButtonToggle>& type);
};

}  // namespace game
