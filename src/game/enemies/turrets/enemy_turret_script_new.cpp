/*
 * Runs a turret that aims, locks and fires at one target object, and that is removed by the first
 * trigger contact. Update measures distance and side, casts a ray along the head, and presses or
 * releases the fire button on the result; FireAtTarget relies on the distance Update has just
 * stored. Destruction and level clean-up both end in DestroyThisLevelObject, and OnEnable prepares
 * the turret for another life.
 */
#include "game/enemies/turrets/enemy_turret_script_new.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/level/flow/level_manager.h"
#include "game/player/player_script.h"
#include "game/player/weapons/weapon_launcher.h"
#include "game/progress/scoring/game_play_stats_script.h"

namespace game {

void EnemyTurretScriptNew::Describe(engine::Type<EnemyTurretScriptNew>& type) {
  using C = EnemyTurretScriptNew;
  type.Field("targetGameObject", &C::targetGameObject)
      .Field("predictiveAim", &C::predictiveAim)
      .Field("maximumFiringRange", &C::maximumFiringRange, "units")
      .Field("targetLayerMask", &C::targetLayerMask, "layer bits")
      .Field("onDestructionLeftOver", &C::onDestructionLeftOver, "template")
      .Operation("FireAtTarget", &C::FireAtTarget)
      .Operation("StopFiring", &C::StopFiring);
}
REGISTER_COMPONENT(EnemyTurretScriptNew, EnemyBaseClass);

void EnemyTurretScriptNew::OnCreate() {
  turretHead_GO = object().FindChild("TurretHead");
  m_turretWeapon_GO = object().FindChild("TurretHead/TurretWeapon");
  if (engine::SceneObject* weapon = m_turretWeapon_GO.TryGet())
    m_turretWeaponScript = weapon->GetComponent<WeaponLauncher>();
  m_theGamePlayStatsScript = GetComponent<GamePlayStatsScript>();
}

void EnemyTurretScriptNew::OnEnable() {
  // An object that returns from the pool still carries the flag of its last life; without this
  // reset it could not be destroyed again.
  _destroyed = false;
  // Paired with the removal in OnDisable, so a disabled turret gets no clean-up call and a
  // re-enabled one is not subscribed twice.
  LevelManager::OnCleanUpLevel.Add(this, &EnemyTurretScriptNew::OnCleanUpLevel);
}

void EnemyTurretScriptNew::OnDisable() {
  LevelManager::OnCleanUpLevel.Remove(this, &EnemyTurretScriptNew::OnCleanUpLevel);
  engine::log::Info("Enemy turret is being disabled by some reason");
}

void EnemyTurretScriptNew::OnCleanUpLevel() {
  engine::log::Info("Enemy Turret will destroy/pool itself as it received OnCleanUpLevel");
  DestroyThisLevelObject();
}

void EnemyTurretScriptNew::FindTarget() {
  engine::log::Debug("Enemy is looking for target");
  engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject();
  // The reference is written only when a vehicle exists; otherwise it stays empty and Update looks
  // again next frame.
  if (vehicle) targetGameObject = vehicle;
}

void EnemyTurretScriptNew::Update() {
  engine::SceneObject* target = targetGameObject.TryGet();
  if (!target) {
    FindTarget();
    return;
  }
  engine::SceneObject* head = turretHead_GO.TryGet();
  if (!head) return;
  distanceToTarget = glm::distance(head->position(), target->position());
  // Both tests are strict. With a range of 50 and the turret at z = 100, a target 40 away at z =
  // 80 is in range; one at z = 120, or one exactly 50 away, is not.
  targetInRange =
      maximumFiringRange > distanceToTarget && object().position().z > target->position().z;
  // Turns the head back onto the target before the ray, since the last FireAtTarget may have left
  // it aimed ahead.
  head->LookAt(target->position());
  if (targetInRange) {
    if (auto hit = engine::Physics::Raycast(head->position(), head->forward(),
                                            2 * maximumFiringRange, targetLayerMask)) {
      // Compares objects, not layers: a hit on another object, even one of the player's own, gives
      // no lock.
      lockOnTarget = &hit->object() == target;
      if (lockOnTarget) {
        engine::log::Debug("Raycast succesful, we have a lock on the player");
      } else {
        engine::log::Debug(
            "We failed to get a lock on the player with raycast, the raycast hit: {}",
            hit->object().name());
      }
    }
  }
  if (targetInRange && lockOnTarget) {
    FireAtTarget();
  } else {
    StopFiring();
  }
}

void EnemyTurretScriptNew::FireAtTarget() {
  const engine::SceneObject* target = targetGameObject.TryGet();
  engine::SceneObject* head = turretHead_GO.TryGet();
  if (!target || !head) return;
  glm::vec3 aim = target->position();
  if (predictiveAim) {
    const engine::RigidBody* body = target->GetComponent<engine::RigidBody>();
    const glm::vec3 v = body ? body->velocity() : glm::vec3(0);
    const WeaponLauncher* launcher = m_turretWeaponScript.TryGet();
    const float s = launcher ? launcher->projectileSpeed : 0;
    // Estimates the flight time from the difference of the two speeds, whatever the target's
    // direction. Example: distance 300, shot 80 and target 20 give 300 / 60 = 5 seconds, so the
    // aim moves 20 * 5 = 100 units along the target's path.
    timeToImpact = distanceToTarget / std::abs(s - glm::length(v));
    // A target as fast as the shot cannot be led; aim straight at it then.
    if (std::isfinite(timeToImpact)) aim += v * timeToImpact;
  }
  aimCoordinates = aim;
  head->LookAt(aim);
  // Fires with or without predictiveAim; the flag only decides whether the aim is moved ahead.
  if (WeaponLauncher* launcher = m_turretWeaponScript.TryGet()) launcher->FireButtonPress(true);
}

void EnemyTurretScriptNew::StopFiring() {
  if (WeaponLauncher* launcher = m_turretWeaponScript.TryGet()) launcher->FireButtonPress(false);
}

void EnemyTurretScriptNew::OnTriggerEnter(engine::Collider&) {
  // Two shots in one volume in one tick destroy it once.
  if (_destroyed) return;
  // Set before anything is spawned, so a further contact during the steps below finds the
  // destruction already under way.
  _destroyed = true;
  const glm::vec3 here = object().position();
  if (engine::SceneObject* explosion = onDestructionExplosion.TryGet())
    InstantiateLevelObject(*explosion, here, object().rotation());
  // The explosion takes the turret's rotation, but the left-over is placed unrotated.
  if (engine::SceneObject* leftOver = onDestructionLeftOver.TryGet())
    InstantiateLevelObject(*leftOver, here, engine::kIdentityRotation);
  if (GamePlayStatsScript* stats = m_theGamePlayStatsScript.TryGet())
    stats->ReportStatsForDestroyedWithWeapons();
  // Comes last because the steps above still need this object's position, rotation and stats
  // component.
  DestroyThisLevelObject();
}

}  // namespace game
