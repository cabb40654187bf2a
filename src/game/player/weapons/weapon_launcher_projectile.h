#pragma once

// A round fired by a launcher: a pooled object with a body that flies at its muzzle speed,
// may steer towards its target or push itself forward, and sweeps a sphere ahead of itself
// every physics step. Its first hit damages the player, an enemy or a destructible object, or
// bursts on the sea or the scenery, and it goes back to its pool; so does a round that has
// flown its life span without hitting anything.
//
// | collider tag       | what is hit                      | effect                            |
// |--------------------|----------------------------------|-----------------------------------|
// | PlayerVehicle      | the object of the collider's body | explosion, vehicle damage          |
// | Enemy              | the collider's parent             | explosion, enemy hit, back at once |
// | DestructibleObject | the collider's parent             | explosion, object hit              |
// | Ground             | the sea                           | ground explosion at height 0       |
// | anything else      | the scenery                       | explosion at the hit point         |

#include <cstdint>
#include <vector>

#include "engine/math/ray.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/objects/i_level_object_pool_requirements.h"

namespace engine {
class RigidBody;
}

namespace game {

class TargetingProperties;

class WeaponLauncherProjectile : public engine::Component, public ILevelObjectPoolRequirements {
 public:
  /// Radius of the sphere swept ahead of the round, units.
  static constexpr float kSweepRadius = 10;

  /// Raised when a round that reports its hits (the player's) costs an enemy or a destructible
  /// object health; true when that hit destroys it.
  static inline engine::Event<bool> OnTargetStruck;

  engine::Ref<TargetingProperties> _targetProperties;  ///< Set by the launcher.
  bool reportsHits = false;     ///< Tell `OnTargetStruck` of the health this round costs.
  bool useLookAtCheat = false;  ///< Turn towards the target every physics step.
  float lifeSpan = 10;          ///< Seconds before it removes itself.
  int damage = 10;
  std::uint32_t layerMask = engine::Physics::kAllLayers;  ///< Layers the sweep meets.
  float engineThrust = 0;  ///< Forward force per physics step; 0 is none.
  engine::Ref<engine::SceneObject> defaultExplosion;  ///< Template.
  engine::Ref<engine::SceneObject> groundExplosion;   ///< Template.
  engine::Ref<engine::SceneObject> trailObject;       ///< Template, made when enabled.
  glm::vec3 trailOffset{0};  ///< Trail position in world axes from the round.
  engine::Ref<engine::SceneObject> _refToTrailObject;
  float m_currentTime = 0;  ///< Age, seconds.
  bool m_isFiredByPlayer = false;
  bool m_projectileHasNotHitAnything = true;
  bool m_beingDestroyed = false;
  engine::Ref<engine::RigidBody> m_rigidbody;
  bool m_firstAwake = true;
  engine::Ray o_inbetweenFramesRay;
  engine::RaycastHit hitInfo;

  engine::RigidBody* AttachedRigidBody();
  void AssignTarget(TargetingProperties* target);
  void SetVelocity(glm::vec3 velocity);
  std::vector<SpawnObjectData> LevelObjectPoolRequirements() const override;

  static engine::SceneObject* InstantiateLevelObject(engine::SceneObject& prefab,
                                                     glm::vec3 position, glm::quat rotation);
  static void DestroyLevelObject(engine::SceneObject& instance);
  static void DestroyLevelObject(engine::SceneObject& instance, float delay);

  static void Describe(engine::Type<WeaponLauncherProjectile>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void PhysicsStep() override;

 private:
  void Sweep();
  void Dispatch(const engine::RaycastHit& hit);
  void Explode(const engine::Ref<engine::SceneObject>& explosion, glm::vec3 at, glm::quat rotation);
  void DelayedRemoval();
  engine::Routine HitThePlayer(engine::Ref<engine::SceneObject> player);
  engine::Routine HitAnEnemy(engine::Ref<engine::SceneObject> enemy);
  engine::Routine HitADestructible(engine::Ref<engine::SceneObject> destructible);
  engine::Routine HitTheGround(glm::vec3 point, glm::quat rotation);
  engine::Routine HitTheLevel(glm::vec3 point, glm::quat rotation);
};

}  // namespace game
