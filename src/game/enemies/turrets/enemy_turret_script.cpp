/*
 * Tracks the player's vehicle with a turret and works the weapon's fire button. Update runs the
 * chain each frame: it finds a target if there is none, turns head and base, tests range, casts
 * the lock-on ray, and then hands over to FireAtTarget or StopFiring. Range and lock are kept in
 * fields between frames, and the squared range is prepared in OnEnable. The children are looked up
 * once in OnCreate, and later code checks the references before using them.
 */
#include "game/enemies/turrets/enemy_turret_script.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/systems/game_systems.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/player/weapons/weapon_launcher.h"

namespace game {

void EnemyTurretScript::Describe(engine::Type<EnemyTurretScript>& type) {
  using C = EnemyTurretScript;
  type.Field("predictiveAim", &C::predictiveAim)
      .Field("maximumFiringRange", &C::maximumFiringRange, "units")
      .Field("onlyFireWhenMissionIsInProgress", &C::onlyFireWhenMissionIsInProgress)
      .Field("targetLayerMask", &C::targetLayerMask, "layer bits")
      .Operation("FireAtTarget", &C::FireAtTarget)
      .Operation("StopFiring", &C::StopFiring);
}
REGISTER_COMPONENT(EnemyTurretScript, EnemyBaseClass);

void EnemyTurretScript::OnCreate() {
  BaseClassAwake();
  turretHead_GO = object().FindChild("TurretHead");
  turretBase = object().FindChild("TurretBase");
  _turretWeapon_GO = object().FindChild("TurretHead/TurretWeapon");
  if (engine::SceneObject* weapon = _turretWeapon_GO.TryGet())
    _turretWeaponScript = weapon->GetComponent<WeaponLauncher>();
}

void EnemyTurretScript::OnEnable() {
  BaseClassOnEnable();
  // Squared once here so that Update can compare squared lengths without a root. A new
  // maximumFiringRange reaches the range test only at the next enable, while the ray length
  // follows it at once.
  _maximumFiringRangeSqr = maximumFiringRange * maximumFiringRange;
}

// Target and body are replaced together, so the velocity used for leading belongs to the current
// target. Null clears both, and Update then searches again.
void EnemyTurretScript::SetTargetGameObject(engine::SceneObject* target) {
  _targetGameObject = target;
  _targetRigidbody = target ? target->GetComponent<engine::RigidBody>() : nullptr;
}

void EnemyTurretScript::FindTarget() {
  // Returning without a target is harmless: Update calls again on the next frame until a vehicle
  // exists.
  if (standAloneMode || !GameSystems::isReady) return;
  PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  if (!vehicle) return;
  playerVehicle = vehicle;
  SetTargetGameObject(&vehicle->object());
}

void EnemyTurretScript::Update() {
  engine::SceneObject* target = _targetGameObject.TryGet();
  if (!target) {
    FindTarget();
    return;
  }
  if (!target->active()) return;
  engine::SceneObject* head = turretHead_GO.TryGet();
  if (!head) return;
  const glm::vec3 aim = target->position();
  const glm::vec3 offset = aim - head->position();
  // The comparison is strict: with a range of 100, a target offset by (60, 0, 80) gives 10000 <
  // 10000 and is out of range.
  targetInRange = glm::dot(offset, offset) < _maximumFiringRangeSqr;
  // The head must face the target itself before the ray is cast, because FireAtTarget may have
  // left it pointing ahead of the target.
  head->LookAt(aim);
  // The base looks at a point at its own height, so it turns sideways but does not tilt.
  if (engine::SceneObject* base = turretBase.TryGet())
    base->LookAt({aim.x, base->position().y, aim.z});
  if (targetInRange) {
    if (auto hit = engine::Physics::Raycast(head->position(), head->forward(),
                                            2 * maximumFiringRange, targetLayerMask))
      lockOnTarget = hit->object().layer() == kPlayerLayer;
  }
  const PlayerVehicle* vehicle = playerVehicle.TryGet();
  if (!targetInRange || !lockOnTarget || !vehicle || vehicle->vehicleState != VehicleState::InGame)
    return;
  const MissionManager* manager = LevelSystems::MissionManager();
  // A level without a mission manager counts as not in progress, which holds fire while
  // onlyFireWhenMissionIsInProgress is set.
  const bool missionInProgress = manager && manager->state == MissionManager::State::InProgress;
  if (onlyFireWhenMissionIsInProgress && !missionInProgress) {
    StopFiring();
  } else {
    FireAtTarget();
  }
}

void EnemyTurretScript::FireAtTarget() {
  const engine::SceneObject* target = _targetGameObject.TryGet();
  engine::SceneObject* head = turretHead_GO.TryGet();
  if (!target || !head) return;
  glm::vec3 aim = target->position();
  if (predictiveAim) {
    const glm::vec3 r = aim - object().position();
    const engine::RigidBody* body = _targetRigidbody.TryGet();
    const glm::vec3 v = body ? body->velocity() : glm::vec3(0);
    const WeaponLauncher* launcher = _turretWeaponScript.TryGet();
    const float s = launcher ? launcher->projectileSpeed : 0;
    // Shot and target meet when |r + v*t| = s*t. Squaring gives a*t^2 + b*t + c = 0 with these
    // coefficients; a is negative while the shot is the faster one.
    const float a = glm::dot(v, v) - s * s;
    const float b = 2 * glm::dot(r, v);
    const float c = glm::dot(r, r);
    const float root = std::sqrt(b * b - 4 * a * c);
    const float t1 = (-b + root) / (2 * a);
    const float t2 = (-b - root) / (2 * a);
    // For a faster shot t1 is negative and t2 is the answer. Example: r = (100, 0, 0), v = 0 and s
    // = 50 give a = -2500, b = 0, c = 10000 and root = 10000, so t1 = -2 and t2 = 2 seconds.
    timeToImpact = t1 > 0 && t1 < t2 ? t1 : t2;
    // No real solution leaves the time NaN. A target as fast as the shot makes the equation
    // degenerate: the time comes out minus infinity when it moves away and NaN when it comes on.
    // The time is kept as it came out; any that is not finite is aimed at the world origin.
    aim = std::isfinite(timeToImpact) ? aim + v * timeToImpact : glm::vec3(0);
  }
  aimCoordinates = aim;
  head->LookAt(aim);
  if (predictiveAim)
    if (WeaponLauncher* launcher = _turretWeaponScript.TryGet()) launcher->FireButtonPress(true);
}

void EnemyTurretScript::StopFiring() {
  if (WeaponLauncher* launcher = _turretWeaponScript.TryGet()) launcher->FireButtonPress(false);
}

}  // namespace game
