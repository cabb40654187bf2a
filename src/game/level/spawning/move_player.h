#pragma once

// A scene script that, when enabled, puts the helicopter at a marker and holds it there: placed
// and shown in play, its controller reset, every axis of its body frozen, and the follow camera
// reset behind it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerVehicle;

class MovePlayer : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> targetPosition;  ///< Its world pose is taken.
  engine::Ref<PlayerVehicle> _playerVehicle;
  engine::Ref<engine::RigidBody> _playerVehicleRigidbody;

  static void Describe(engine::Type<MovePlayer>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
