#pragma once

// The rotor's strike: on the rotor's trigger volume, which meets only solid scenery and hulls.
// While it touches something and the player flies, every frame costs the helicopter health,
// throws sparks at the rotor and tips the helicopter over; after a while of grinding it gives
// one big kick and starts again.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace game {

class PlayerVehicle;

class RotorCollisionDamage : public engine::Component {
 public:
  static constexpr int kDamagePerFrame = 2;

  engine::Ref<engine::SceneObject> hitEffect;   ///< Template of the sparks.
  engine::Ref<PlayerVehicle> thePlayerVehicle;  ///< The helicopter above; found when unset.
  engine::Ref<engine::RigidBody> playerRigidBody;
  engine::Ref<engine::Collider> m_collider;
  glm::vec3 contactPoint{0};  ///< Where the sparks fly: the rotor, each frame of a strike.
  int amount = 0;
  bool _isColliding = false;
  float health = 100;  ///< The rotor's grind before the big kick.
  float _maxHealth = 100;

  void Reset() { _isColliding = false; }

  static void Describe(engine::Type<RotorCollisionDamage>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override { Reset(); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Update() override;
};

}  // namespace game
