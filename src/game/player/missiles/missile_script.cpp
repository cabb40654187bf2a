/*
 * Flies a missile and turns contact into an explosion, damage and a return to the pool. Physics
 * steps push it and cast a ray ahead, while trigger contacts arrive separately through
 * OnTriggerEnter. Both routes choose a routine by the tag of the object met, and that routine
 * waits for the end of the frame before it explodes or does damage. projectileHasNotHitAnything
 * belongs to the ray route: once it is cleared, thrust and ray casts stop. Independently, Update
 * ends the missile when its age reaches lifeSpan.
 */
#include "game/player/missiles/missile_script.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/enemies/base/enemy_base_class.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

namespace {
// The ray reaches a little past one frame of flight.
constexpr float kRayLengthMargin = 1.2f;
// Keeps the ray from having zero length when the missile stands still or has no body.
constexpr float kRayExtra = 0.1f;
}  // namespace

void MissileScript::OnCreate() {
  m_rigidBody = GetComponent<engine::RigidBody>();
  // The search by name runs only when no home was assigned beforehand.
  if (!_hierarchyHomeGO) _hierarchyHomeGO = engine::World::Get().Find("Projectiles");
}

void MissileScript::OnEnable() {
  if (engine::SceneObject* home = _hierarchyHomeGO.TryGet(); home && home != object().parent())
    object().SetParent(home);
}

void MissileScript::Start() {
  _currentTime = 0;
  if (engine::RigidBody* body = m_rigidBody.TryGet()) {
    // Thrust adds to whatever velocity the body has, so the flight has to begin from rest.
    body->SetVelocity(glm::vec3(0));
    body->SetAngularVelocity(glm::vec3(0));
  }
  projectileHasNotHitAnything = true;
}

void MissileScript::Update() {
  if (_currentTime < lifeSpan) {
    _currentTime += engine::Time::frameTime();
    return;
  }
  DestroyThisLevelObject();
}

void MissileScript::PhysicsStep() {
  if (!projectileHasNotHitAnything) return;
  engine::RigidBody* body = m_rigidBody.TryGet();
  if (body) body->AddRelativeForce(glm::vec3(0, 0, _engineThrust), engine::ForceMode::Force);
  const float speed = body ? glm::length(body->velocity()) : 0;
  // Scales with speed so that a fast missile meets a target before it flies past: at 100 units a
  // second and a 0.02 second frame the ray is 0.02 * 1.2 * 100 + 0.1 = 2.5 units long.
  const float length = engine::Time::smoothFrameTime() * kRayLengthMargin * speed + kRayExtra;
  std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(
      object().position(), object().forward(), length, layerMask, engine::QueryTriggers::Ignore);
  if (!hit) return;
  // Cleared before the hit is handled, so the ray cannot start a second routine while the first
  // one waits.
  projectileHasNotHitAnything = false;
  if (debugHits)
    engine::log::Debug("Missile hit {} at ({}, {}, {})", hit->object().name(), hit->point.x,
                       hit->point.y, hit->point.z);
  OnProjectileHit(*hit);
}

void MissileScript::OnProjectileHit(const engine::RaycastHit& hit) {
  engine::SceneObject& hitObject = hit.object();
  if (hitObject.CompareTag("PlayerVehicle")) {
    StartRoutine(TheProjectileHitThePlayer(engine::Ref<engine::SceneObject>(hitObject)));
  } else if (hitObject.CompareTag("Enemy")) {
    // The tag is on the object that was hit, but EnemyBaseClass is looked for on its parent. With
    // no parent, an empty reference is passed on.
    engine::SceneObject* enemy = hitObject.parent();
    StartRoutine(TheProjectileHitAnEnemy(enemy ? engine::Ref<engine::SceneObject>(*enemy)
                                               : engine::Ref<engine::SceneObject>()));
  } else if (hitObject.CompareTag("Ground")) {
    StartRoutine(TheProjectileHitTheGround(hit.point, hitObject.rotation()));
  }
}

void MissileScript::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& hitObject = other.object();
  if (debugHits) engine::log::Debug("Missile touched {}", hitObject.name());
  if (hitObject.CompareTag("PlayerVehicle")) {
    StartRoutine(TheProjectileHitThePlayer(engine::Ref<engine::SceneObject>(hitObject)));
  } else if (hitObject.CompareTag("Enemy")) {
    engine::SceneObject* enemy = hitObject.parent();
    StartRoutine(TheProjectileHitAnEnemy(enemy ? engine::Ref<engine::SceneObject>(*enemy)
                                               : engine::Ref<engine::SceneObject>()));
  }
}

// The player is held as a reference and looked up again after the wait, because it may be
// destroyed before the frame ends. The explosion appears where the missile is, and damage needs a
// PlayerVehicle on the object itself. The missile removes itself last, as the lines before still
// use its position.
engine::Routine MissileScript::TheProjectileHitThePlayer(engine::Ref<engine::SceneObject> player) {
  co_await engine::EndOfFrame();
  if (engine::SceneObject* explosion = defaultExplosion.TryGet())
    InstantiateLevelObject(*explosion, object().position(), object().rotation());
  if (engine::SceneObject* live = player.TryGet())
    if (PlayerVehicle* vehicle = live->GetComponent<PlayerVehicle>())
      vehicle->VehicleDamage(damage);
  DestroyThisLevelObject();
}

engine::Routine MissileScript::TheProjectileHitAnEnemy(engine::Ref<engine::SceneObject> enemy) {
  // With no enemy to damage, the missile goes at once and without an explosion.
  if (!enemy) {
    DestroyThisLevelObject();
    co_return;
  }
  co_await engine::EndOfFrame();
  if (engine::SceneObject* explosion = defaultExplosion.TryGet())
    InstantiateLevelObject(*explosion, object().position(), object().rotation());
  if (engine::SceneObject* live = enemy.TryGet())
    if (EnemyBaseClass* target = live->GetComponent<EnemyBaseClass>())
      target->HitByProjectile(damage);
  DestroyThisLevelObject();
}

// Point and rotation are taken by value, since the ray hit they come from is gone when the routine
// resumes. The rotation is the ground object's, not the missile's.
engine::Routine MissileScript::TheProjectileHitTheGround(glm::vec3 point, glm::quat rotation) {
  co_await engine::EndOfFrame();
  if (engine::SceneObject* explosion = groundExplosion.TryGet())
    InstantiateLevelObject(*explosion, point, rotation);
  DestroyThisLevelObject();
}

void MissileScript::Describe(engine::Type<MissileScript>& type) {
  type.Field("lifeSpan", &MissileScript::lifeSpan)
      .Field("damage", &MissileScript::damage)
      .Field("defaultExplosion", &MissileScript::defaultExplosion)
      .Field("groundExplosion", &MissileScript::groundExplosion)
      .Field("layerMask", &MissileScript::layerMask)
      .Field("debugHits", &MissileScript::debugHits)
      .Field("playerProjectile", &MissileScript::playerProjectile)
      .Field("_engineThrust", &MissileScript::_engineThrust);
}
REGISTER_COMPONENT(MissileScript, LevelObjectBaseClass);

}  // namespace game
