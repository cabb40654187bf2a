#pragma once

// The HUD's boost button: the forward-speed booster runs while it is held.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class VelocityAI;

class SpeedBoostButton : public engine::Component {
 public:
  bool isPressed = false;
  engine::Ref<VelocityAI> _velocityAI;

  void OnPress(bool isDown);

  static void Describe(engine::Type<SpeedBoostButton>& type);
};

}  // namespace game
