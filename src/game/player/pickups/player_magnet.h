#pragma once

// Draws a pick-up towards the player's helicopter once it comes close enough.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerMagnet : public engine::Component {
 public:
  float positionInterpolation = 0.5f;  ///< Share of the remaining distance covered a frame.
  float activationDistance = 50;       ///< Units from the helicopter where the pull starts.
  engine::Ref<engine::SceneObject> _playerVehicleTransform;
  float _activationDistanceSquare = 0;

  static void Describe(engine::Type<PlayerMagnet>& type);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
