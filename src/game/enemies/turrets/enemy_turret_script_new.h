#pragma once

// The lighter gun turret: it engages the player's helicopter only on its lower-z side, locks on
// when a ray from its head meets the helicopter itself, aims ahead by a simple estimate, and is
// destroyed by whatever enters its trigger volume (only the player's shots should be able to).
// It does not take damage like other enemies: its health and volumes stay as authored. It logs
// each decision it makes.
//
// It expects the child "TurretHead", and "TurretWeapon" (with the launcher) under the head.

#include <cstdint>

#include <glm/vec3.hpp>

#include "game/enemies/base/enemy_base_class.h"

namespace game {

class WeaponLauncher;

class EnemyTurretScriptNew : public EnemyBaseClass {
 public:
  engine::Ref<engine::SceneObject> targetGameObject;
  bool predictiveAim = false;
  float maximumFiringRange = 0;  ///< Units.
  bool lockOnTarget = false;
  bool targetInRange = false;
  glm::vec3 aimCoordinates{0};
  float timeToImpact = 0;                                  ///< Seconds, of the last aim.
  float distanceToTarget = 0;                              ///< Units, from the head.
  std::uint32_t targetLayerMask = 0;                       ///< What the lock-on ray can hit.
  engine::Ref<engine::SceneObject> onDestructionLeftOver;  ///< A template left behind.

  void FindTarget();
  void FireAtTarget();
  void StopFiring();

  static void Describe(engine::Type<EnemyTurretScriptNew>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnCleanUpLevel();

  engine::Ref<engine::SceneObject> turretHead_GO;
  engine::Ref<engine::SceneObject> m_turretWeapon_GO;
  engine::Ref<WeaponLauncher> m_turretWeaponScript;
  engine::Ref<GamePlayStatsScript> m_theGamePlayStatsScript;
  bool _destroyed = false;  ///< This life's destruction has run.
};

}  // namespace game
