#pragma once

// A gun turret on a ship, a platform or the shore: an enemy that turns its base towards the
// player's helicopter and its head to aim, locks on when a ray from the head meets something on
// the player's layer, and fires while the player is in play and, by default, while the mission is
// in progress. It aims ahead of the helicopter by solving for the time its shot needs to meet it;
// when no shot can meet it, it aims at the world's origin. Without predictive aim it follows the
// helicopter with its head but never fires.
//
// It expects the children "TurretBase" and "TurretHead", and "TurretWeapon" (with the launcher)
// under the head.

#include <cstdint>

#include <glm/vec3.hpp>

#include "game/enemies/base/enemy_base_class.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerVehicle;
class WeaponLauncher;

class EnemyTurretScript : public EnemyBaseClass {
 public:
  static constexpr int kPlayerLayer = 11;

  bool predictiveAim = false;    ///< Aim ahead; also the condition for firing at all.
  float maximumFiringRange = 0;  ///< Units.
  bool lockOnTarget = false;
  bool targetInRange = false;
  bool onlyFireWhenMissionIsInProgress = true;
  glm::vec3 aimCoordinates{0};
  float timeToImpact = 0;             ///< Seconds, of the last aim.
  std::uint32_t targetLayerMask = 0;  ///< What the lock-on ray can hit.
  engine::Ref<PlayerVehicle> playerVehicle;

  engine::SceneObject* targetGameObject() const { return _targetGameObject.TryGet(); }
  void SetTargetGameObject(engine::SceneObject* target);
  void FindTarget();
  void FireAtTarget();
  void StopFiring();

  static void Describe(engine::Type<EnemyTurretScript>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::SceneObject> _targetGameObject;
  engine::Ref<engine::RigidBody> _targetRigidbody;
  engine::Ref<engine::SceneObject> turretHead_GO;
  engine::Ref<engine::SceneObject> turretBase;
  engine::Ref<engine::SceneObject> _turretWeapon_GO;
  engine::Ref<WeaponLauncher> _turretWeaponScript;
  float _maximumFiringRangeSqr = 0;
};

}  // namespace game
