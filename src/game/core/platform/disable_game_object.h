#pragma once

// Deactivates an object when an authored event (an animation or a button) asks.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class DisableGameObject : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;  ///< Empty: this object.

  void Disable();

  static void Describe(engine::Type<DisableGameObject>& type);
};

}  // namespace game
