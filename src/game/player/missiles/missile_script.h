#pragma once

// A missile: a pooled level object that pushes itself forward under its own thrust and hits by
// a short ray ahead of it or by anything that enters its trigger. A hit on the player or an
// enemy explodes and damages it; one on the sea explodes there; the missile then goes back to
// its pool, as it does at the end of its life span.

#include <cstdint>

#include "engine/physics/physics.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/world/objects/level_object_base_class.h"

namespace engine {
class RigidBody;
}

namespace game {

class MissileScript : public LevelObjectBaseClass {
 public:
  float lifeSpan = 10;  ///< Seconds before it removes itself.
  int damage = 10;
  engine::Ref<engine::SceneObject> defaultExplosion;      ///< Template, for the player or an enemy.
  engine::Ref<engine::SceneObject> groundExplosion;       ///< Template, for the sea.
  std::uint32_t layerMask = engine::Physics::kAllLayers;  ///< Layers the ray meets.
  bool debugHits = false;
  float _currentTime = 0;                             ///< Age, seconds.
  engine::Ref<engine::SceneObject> _hierarchyHomeGO;  ///< The level's "Projectiles" folder.
  bool playerProjectile = false;
  bool projectileHasNotHitAnything = true;
  engine::Ref<engine::RigidBody> m_rigidBody;
  float _engineThrust = 0;  ///< Forward force every physics step.

  void OnProjectileHit(const engine::RaycastHit& hit);
  engine::Routine TheProjectileHitThePlayer(engine::Ref<engine::SceneObject> player);
  engine::Routine TheProjectileHitAnEnemy(engine::Ref<engine::SceneObject> enemy);
  engine::Routine TheProjectileHitTheGround(glm::vec3 point, glm::quat rotation);

  static void Describe(engine::Type<MissileScript>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void PhysicsStep() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
