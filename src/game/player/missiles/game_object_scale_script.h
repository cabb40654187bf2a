#pragma once

// Stretches an effect along its forward axis from its start length to its end length, over
// and over, keeping its near end in place: a muzzle's beam or a jet of flame.

#include "engine/scene/component.h"

namespace game {

class GameObjectScaleScript : public engine::Component {
 public:
  float startSize = 0;  ///< Added to the authored scale on z when it starts.
  float endSize = 1;    ///< Added length at which it starts again.
  float velocity = 1;   ///< Length units a second; 0 never grows.
  float currentSize = 0;
  float currentTime = 0;
  glm::vec3 startScale{1};
  glm::vec3 startPosition{0};

  void Reset();

  static void Describe(engine::Type<GameObjectScaleScript>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override { Reset(); }
  void PhysicsStep() override;
};

}  // namespace game
