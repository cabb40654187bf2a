#pragma once

// A pick-up that raises the helicopter's forward speed for a while, and is gone.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class VelocityAI;

class SpeedBoost : public engine::Component {
 public:
  float duration = 5;   ///< Seconds.
  float amount = 0.5f;  ///< Added to the forward-speed input.
  engine::Ref<VelocityAI> _velocityAI;

  static void Describe(engine::Type<SpeedBoost>& type);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
