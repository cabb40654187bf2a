/*
 * Moves a round through its physics steps and ends its flight in one of two ways. PhysicsStep
 * turns, pushes and sweeps until something is met; Dispatch then picks a routine by the collider's
 * tag, which shows the explosion, passes on any damage and gives the round back. Update ends a
 * round that has outlived its life span. Since rounds are pooled, the flags and the age must be
 * reset before another flight, which OnEnable and Start do between them.
 */
#include "game/player/weapons/weapon_launcher_projectile.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/enemies/base/enemy_base_class.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/objects/destructible_object.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

namespace {
// The sweep covers a little more than one frame of flight, so that nothing slips between steps.
constexpr float kSweepLengthMargin = 1.2f;
// Frames, turned into seconds in DelayedRemoval: at 0.02 s a frame the round is given back after
// 0.2 s.
constexpr float kRemovalDelayFrames = 10;
// Normalizing a vector of length zero would divide by zero, so Sweep uses a zero direction below
// this length.
constexpr float kShortestForward = 0.00001f;
}  // namespace

void WeaponLauncherProjectile::OnCreate() {
  if (!m_firstAwake) return;
  AttachedRigidBody();
  m_firstAwake = false;
}

// Looks the body up on first use and keeps it, so SetVelocity works whether or not OnCreate has
// run. The result is null for a round without a body, and callers check for that.
engine::RigidBody* WeaponLauncherProjectile::AttachedRigidBody() {
  if (!m_rigidbody) m_rigidbody = GetComponent<engine::RigidBody>();
  return m_rigidbody.TryGet();
}

void WeaponLauncherProjectile::AssignTarget(TargetingProperties* target) {
  _targetProperties = target;
}

void WeaponLauncherProjectile::SetVelocity(glm::vec3 velocity) {
  if (engine::RigidBody* body = AttachedRigidBody()) body->SetVelocity(velocity);
}

void WeaponLauncherProjectile::OnEnable() {
  // Each enabling makes a new trail, as the removal of the round lets go of the old one. The trail
  // is not a child of the round; PhysicsStep moves it along.
  if (engine::SceneObject* trail = trailObject.TryGet())
    _refToTrailObject = InstantiateLevelObject(*trail, object().position(), object().rotation());
  m_beingDestroyed = false;
}

// A round that kept its old age would end early, and one that kept the cleared hit flag would
// never sweep and so pass through everything.
void WeaponLauncherProjectile::Start() {
  m_currentTime = 0;
  m_projectileHasNotHitAnything = true;
}

void WeaponLauncherProjectile::Update() {
  if (m_currentTime < lifeSpan) {
    m_currentTime += engine::Time::frameTime();
    return;
  }
  // The flag keeps a round that is already on its way out from being scheduled for removal twice.
  if (!m_beingDestroyed) DelayedRemoval();
}

void WeaponLauncherProjectile::PhysicsStep() {
  // The turn comes first because both the thrust and the sweep below follow the forward axis.
  if (TargetingProperties* target = _targetProperties.TryGet(); useLookAtCheat && target)
    object().LookAt(target->object().position() + target->BullsEyeOffset);
  engine::RigidBody* body = AttachedRigidBody();
  if (engineThrust != 0 && body)
    body->AddForce(object().forward() * engineThrust, engine::ForceMode::Force);
  // Once something is met the sweep stops, so a round that waits for the end of the frame in its
  // hit routine cannot deal its damage again on a later step.
  if (m_projectileHasNotHitAnything) Sweep();
  if (engine::SceneObject* trail = _refToTrailObject.TryGet())
    trail->SetPosition(object().position() + trailOffset);
}

void WeaponLauncherProjectile::Sweep() {
  engine::RigidBody* body = AttachedRigidBody();
  const float speed = body ? glm::length(body->velocity()) : 0;
  // At 500 units a second and 0.02 s a frame the round covers 10 units, so the sweep reaches 12. A
  // round at rest or without a body has length 0 and meets nothing.
  const float length = engine::Time::smoothFrameTime() * kSweepLengthMargin * speed;
  if (length <= 0) return;
  const glm::vec3 forward = object().forward();
  const glm::vec3 direction =
      glm::length(forward) > kShortestForward ? glm::normalize(forward) : glm::vec3(0);
  o_inbetweenFramesRay = engine::Ray(object().position(), direction);
  // Sweeping a sphere rather than a line lets a round that passes within kSweepRadius of a
  // collider count as a hit. Trigger volumes are flown through.
  std::optional<engine::RaycastHit> hit =
      engine::Physics::SphereCast(object().position(), kSweepRadius, direction, length, layerMask,
                                  engine::QueryTriggers::Ignore);
  if (!hit) return;
  hitInfo = *hit;
  m_projectileHasNotHitAnything = false;
  Dispatch(*hit);
}

void WeaponLauncherProjectile::Dispatch(const engine::RaycastHit& hit) {
  engine::SceneObject& hitObject = hit.object();
  if (hitObject.CompareTag("PlayerVehicle")) {
    engine::RigidBody* body = hit.body.TryGet();
    engine::SceneObject& player = body ? body->object() : hitObject;
    // The routines take a Ref instead of a pointer because the object may be gone by the time they
    // use it.
    StartRoutine(HitThePlayer(engine::Ref<engine::SceneObject>(player)));
  } else if (hitObject.CompareTag("Enemy")) {
    // Without a parent there is nothing to hit: the round flies on, unswept, to its end.
    if (engine::SceneObject* enemy = hitObject.parent())
      StartRoutine(HitAnEnemy(engine::Ref<engine::SceneObject>(*enemy)));
  } else if (hitObject.CompareTag("DestructibleObject")) {
    if (engine::SceneObject* destructible = hitObject.parent())
      StartRoutine(HitADestructible(engine::Ref<engine::SceneObject>(*destructible)));
  } else if (hitObject.CompareTag("Ground")) {
    StartRoutine(HitTheGround(hit.point, hitObject.rotation()));
  } else {
    StartRoutine(HitTheLevel(hit.point, hitObject.rotation()));
  }
}

// An unset template just shows no explosion; the damage in the calling routine does not depend on
// it.
void WeaponLauncherProjectile::Explode(const engine::Ref<engine::SceneObject>& explosion,
                                       glm::vec3 at, glm::quat rotation) {
  if (engine::SceneObject* prefab = explosion.TryGet())
    InstantiateLevelObject(*prefab, at, rotation);
}

engine::Routine WeaponLauncherProjectile::HitThePlayer(engine::Ref<engine::SceneObject> player) {
  co_await engine::EndOfFrame();
  Explode(defaultExplosion, object().position(), object().rotation());
  // The player is looked up again after the wait, since it may have been destroyed meanwhile. The
  // round is removed either way.
  if (engine::SceneObject* live = player.TryGet())
    if (PlayerVehicle* vehicle = live->GetComponent<PlayerVehicle>())
      vehicle->VehicleDamage(damage);
  DelayedRemoval();
}

engine::Routine WeaponLauncherProjectile::HitAnEnemy(engine::Ref<engine::SceneObject> enemy) {
  if (engine::SceneObject* live = enemy.TryGet()) {
    Explode(defaultExplosion, object().position(), object().rotation());
    if (EnemyBaseClass* target = live->GetComponent<EnemyBaseClass>()) {
      // Health is read before and after the hit, so what the enemy really lost decides the report.
      // Going from 30 to 20 raises false, from 10 to 0 raises true, and unchanged health raises
      // nothing.
      const int before = target->currentHealthPoints;
      target->HitByProjectile(damage);
      // A round into what is already sunk (the rest of the burst that sank it) is no hit.
      if (reportsHits && before > 0 && target->currentHealthPoints < before)
        OnTargetStruck.Raise(target->currentHealthPoints <= 0);
    }
  }
  // This path skips DelayedRemoval: the round goes back without a delay, so the trail has to be
  // released here first.
  _refToTrailObject = nullptr;
  DestroyLevelObject(object());
  co_return;
}

engine::Routine WeaponLauncherProjectile::HitADestructible(
    engine::Ref<engine::SceneObject> destructible) {
  if (engine::SceneObject* live = destructible.TryGet()) {
    Explode(defaultExplosion, object().position(), object().rotation());
    if (DestructibleObject* target = live->GetComponent<DestructibleObject>()) {
      const float before = target->currentHealthPoints;
      target->HitByProjectile(damage);
      // A round into what is already sunk (the rest of the burst that sank it) is no hit.
      if (reportsHits && before > 0 && target->currentHealthPoints < before)
        OnTargetStruck.Raise(target->currentHealthPoints <= 0);
    }
  }
  // Runs even when the object has gone, in which case there is neither explosion nor damage.
  DelayedRemoval();
  co_return;
}

engine::Routine WeaponLauncherProjectile::HitTheGround(glm::vec3 point, glm::quat rotation) {
  co_await engine::EndOfFrame();
  // Only the height is replaced: a sphere that touches at (120, 3, 40) bursts at (120, 0, 40).
  Explode(groundExplosion, glm::vec3(point.x, 0, point.z), rotation);
  DelayedRemoval();
}

engine::Routine WeaponLauncherProjectile::HitTheLevel(glm::vec3 point, glm::quat rotation) {
  co_await engine::EndOfFrame();
  // The sweep meets the scenery ahead of the round, so the burst is placed at the hit point and
  // not at the round.
  Explode(defaultExplosion, point, rotation);
  DelayedRemoval();
}

// The flag is set before the round is switched off, so Update cannot start a second removal.
// Switching it off ends its flight at once, while its return to the pool waits.
void WeaponLauncherProjectile::DelayedRemoval() {
  _refToTrailObject = nullptr;  // the trail lives on by its own timer
  m_beingDestroyed = true;
  object().SetActive(false);
  DestroyLevelObject(object(), kRemovalDelayFrames * engine::Time::smoothFrameTime());
}

engine::SceneObject* WeaponLauncherProjectile::InstantiateLevelObject(engine::SceneObject& prefab,
                                                                      glm::vec3 position,
                                                                      glm::quat rotation) {
  return LevelObjectBaseClass::InstantiateLevelObject(prefab, position, rotation);
}

void WeaponLauncherProjectile::DestroyLevelObject(engine::SceneObject& instance) {
  LevelObjectBaseClass::DestroyLevelObject(instance);
}

void WeaponLauncherProjectile::DestroyLevelObject(engine::SceneObject& instance, float delay) {
  LevelObjectBaseClass::DestroyLevelObject(instance, delay);
}

// The launcher asks this of the template, not of a round in flight, so it may rely only on fields
// set there. One of each explosion is wanted, however many rounds are pooled.
std::vector<SpawnObjectData> WeaponLauncherProjectile::LevelObjectPoolRequirements() const {
  std::vector<SpawnObjectData> requirements;
  if (defaultExplosion) requirements.emplace_back(defaultExplosion, 1);
  if (groundExplosion) requirements.emplace_back(groundExplosion, 1);
  return requirements;
}

void WeaponLauncherProjectile::Describe(engine::Type<WeaponLauncherProjectile>& type) {
  // Only settings are listed. The target, age and hit flags belong to a single flight and are set
  // in code.
  type.Field("useLookAtCheat", &WeaponLauncherProjectile::useLookAtCheat)
      .Field("lifeSpan", &WeaponLauncherProjectile::lifeSpan)
      .Field("damage", &WeaponLauncherProjectile::damage)
      .Field("reportsHits", &WeaponLauncherProjectile::reportsHits,
             "a hit that costs health is shown at the sight")
      .Field("layerMask", &WeaponLauncherProjectile::layerMask)
      .Field("engineThrust", &WeaponLauncherProjectile::engineThrust)
      .Field("defaultExplosion", &WeaponLauncherProjectile::defaultExplosion)
      .Field("groundExplosion", &WeaponLauncherProjectile::groundExplosion)
      .Field("trailObject", &WeaponLauncherProjectile::trailObject)
      .Field("trailOffset", &WeaponLauncherProjectile::trailOffset);
}
REGISTER_COMPONENT(WeaponLauncherProjectile, engine::Component);

}  // namespace game
