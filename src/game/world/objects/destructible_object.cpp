/*
 * Keeps an object's health and carries out its destruction once that is used up. Projectile and
 * collision hits both go through `DecreaseHealth`, which starts the destruction at zero, and then
 * add their own stats report. `m_destroyedOnLastHit` records that the health ran out and
 * `m_isDestroyed` that the destruction has begun, so it runs once until the next enable clears
 * both.
 */
#include "game/world/objects/destructible_object.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/enemies/base/flash_hit.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/world/transforms/constrain_to_transform.h"

namespace game {

void DestructibleObject::Describe(engine::Type<DestructibleObject>& type) {
  type.Field("currentHealthPoints", &DestructibleObject::currentHealthPoints)
      .Field("maxHealthPoints", &DestructibleObject::maxHealthPoints)
      .Field("useCustomDestruction", &DestructibleObject::useCustomDestruction)
      .Field("constrainDestructionExplosionToObject",
             &DestructibleObject::constrainDestructionExplosionToObject)
      .Field("destructionBehaviour", &DestructibleObject::destructionBehaviour)
      .Field("subType", &DestructibleObject::subType)
      .Field("onDestructionExplosion", &DestructibleObject::onDestructionExplosion)
      .Field("hitByCollisionSound", &DestructibleObject::hitByCollisionSound, "audio item")
      .Field("onDestructionSpawnedObjects", &DestructibleObject::onDestructionSpawnedObjects)
      .Field("targetVolumes", &DestructibleObject::targetVolumes)
      .Field("visibleObjects", &DestructibleObject::visibleObjects)
      .Operation("HitByProjectile", &DestructibleObject::HitByProjectile)
      .Operation("HitByCollision", &DestructibleObject::HitByCollision)
      .Operation("DecreaseHealth", &DestructibleObject::DecreaseHealth)
      .Operation("IncreaseHealth", &DestructibleObject::IncreaseHealth)
      .Operation("DisableTargetingAndDestruction",
                 &DestructibleObject::DisableTargetingAndDestruction)
      .Operation("EnableTargetingAndDestruction",
                 &DestructibleObject::EnableTargetingAndDestruction)
      .Operation("SetVisibility", &DestructibleObject::SetVisibility);
}
REGISTER_COMPONENT(DestructibleObject, LevelObjectBaseClass);

void DestructibleObject::OnCreate() {
  m_flashHit = GetComponent<FlashHit>();
  m_gamePlayStats = GetComponent<GamePlayStatsScript>();
  m_targetingProperties = GetComponent<TargetingProperties>();
}

void DestructibleObject::OnEnable() {
  // Refilled on every enable, so an object that was set inactive comes back whole, and a
  // `currentHealthPoints` value from the level data is overwritten. With the two flags below left
  // set, it could not be destroyed a second time.
  currentHealthPoints = maxHealthPoints;
  m_destroyedOnLastHit = false;
  m_isDestroyed = false;
  m_onDestructionExplosionInstance = nullptr;
  // Undoes `HideVisibleObjects` from an earlier destruction.
  SetVisibility(true);
}

void DestructibleObject::DecreaseHealth(int amount) {
  currentHealthPoints -= static_cast<float>(amount);
  // Health is not clamped at zero: 25 damage on 10 points leaves -15. The flag keeps further hits
  // from starting the destruction again.
  if (currentHealthPoints <= 0 && !m_destroyedOnLastHit) {
    m_destroyedOnLastHit = true;
    ThisObjectHasBeenDestroyed();
  }
  // Raised for every call, the fatal one included; there `OnHasBeenDestroyed` has already been
  // raised.
  OnDestructibleObjectHasBeenHit.Raise();
}

void DestructibleObject::IncreaseHealth(int amount) {
  // Once the health has run out, healing is refused until the next enable.
  if (m_destroyedOnLastHit) return;
  // Capped at the maximum: 90 of 100 points healed by 25 gives 100, not 115.
  currentHealthPoints = std::min(currentHealthPoints + static_cast<float>(amount), maxHealthPoints);
}

void DestructibleObject::HitByProjectile(int damage) {
  // Only projectiles heed this switch; `HitByCollision` and `DecreaseHealth` still take health
  // while it is off.
  if (!targetingAndDestruction) return;
  if (FlashHit* flash = m_flashHit.TryGet()) flash->FlashMe();
  DecreaseHealth(damage);
  if (m_destroyedOnLastHit) {
    if (GamePlayStatsScript* stats = m_gamePlayStats.TryGet())
      stats->ReportStatsForDestroyedWithWeapons();
    // `DecreaseHealth` has normally done this already, in which case `m_isDestroyed` makes the
    // call return at once.
    ThisObjectHasBeenDestroyed();
  }
}

void DestructibleObject::HitByCollision(int damage) {
  if (FlashHit* flash = m_flashHit.TryGet()) flash->FlashMe();
  DecreaseHealth(damage);
  if (m_destroyedOnLastHit) {
    if (GamePlayStatsScript* stats = m_gamePlayStats.TryGet())
      stats->ReportStatsForHitByCollision();
    ThisObjectHasBeenDestroyed();
  } else if (!hitByCollisionSound.empty() && engine::Audio::Exists()) {
    // Played only for a collision that the object survives.
    engine::Audio::Get().PlayAttached(hitByCollisionSound, object());
  }
}

void DestructibleObject::ThisObjectHasBeenDestroyed() {
  if (m_isDestroyed) return;
  // Set before anything is spawned or raised, so a call that comes back here from a listener ends
  // at the check above.
  m_isDestroyed = true;
  engine::SceneObject& self = object();
  // The explosion and the spawned objects share this pose, read while the object is still in
  // place.
  const glm::vec3 position = self.position();
  const glm::quat rotation = self.rotation();

  if (engine::SceneObject* explosion = onDestructionExplosion.TryGet())
    m_onDestructionExplosionInstance = InstantiateLevelObject(*explosion, position, rotation);
  if (constrainDestructionExplosionToObject) {
    if (engine::SceneObject* instance = m_onDestructionExplosionInstance.TryGet())
      if (auto* constraint = instance->GetComponent<ConstrainToTransform>())
        constraint->constrainingTransform = &self;
  }
  for (const auto& spawned : onDestructionSpawnedObjects)
    if (engine::SceneObject* prefab = spawned.TryGet())
      InstantiateLevelObject(*prefab, position, rotation);

  // With `useCustomDestruction` off, `destructionBehaviour` is ignored and the object is removed
  // immediately.
  if (!useCustomDestruction || destructionBehaviour == DestructionBehaviour::DestroyImmediately) {
    if (poolingEnabled)
      DestroyLevelObject(self);
    else
      self.Destroy();
  } else if (self.active()) {
    // Both choices keep the object in the scene: this one switches off only the listed parts, the
    // next the whole object.
    if (destructionBehaviour == DestructionBehaviour::HideVisibleObjects) SetVisibility(false);
    if (destructionBehaviour == DestructionBehaviour::SetInactive) self.SetActive(false);
  }
  // Ship hulls need the switch, so this is no fault worth an error line.
  if (useCustomDestruction)
    engine::log::Debug("Destructible Object old destruction bool: {}", self.name());
  // Raised last, so listeners run after the spawning and after the object was removed, hidden or
  // set inactive.
  OnHasBeenDestroyed.Raise();
}

float DestructibleObject::GetRemainingHealthPercentage() const {
  // A fraction, not a percentage: 30 of 120 points gives 0.25. It goes negative after a hit larger
  // than the health left, and a maximum of zero gives 0 instead of a division by zero.
  return maxHealthPoints != 0 ? currentHealthPoints / maxHealthPoints : 0.0f;
}

void DestructibleObject::SetTargeting(bool on) {
  // The switch, the target volumes, the targeting properties and the hit flash change together, so
  // the object cannot be targeted while projectiles do nothing to it.
  targetingAndDestruction = on;
  for (const auto& volume : targetVolumes)
    if (engine::SceneObject* target = volume.TryGet()) target->SetActive(on);
  if (TargetingProperties* targeting = m_targetingProperties.TryGet()) {
    targeting->targetIsActive = on;
    targeting->targetIsDestructible = on;
  }
  if (FlashHit* flash = m_flashHit.TryGet()) flash->SetEnabled(on);
}

void DestructibleObject::DisableTargetingAndDestruction() { SetTargeting(false); }

void DestructibleObject::EnableTargetingAndDestruction() { SetTargeting(true); }

void DestructibleObject::SetVisibility(bool visible) {
  for (const auto& part : visibleObjects)
    if (engine::SceneObject* visiblePart = part.TryGet()) visiblePart->SetActive(visible);
}

engine::Routine DestructibleObject::DestructionSequence() {
  co_await engine::Seconds(0.75);
  DestroyLevelObject(object());
}

// Read afresh each time: appending on every read would pool the explosion once per read.
std::vector<SpawnObjectData> DestructibleObject::LevelObjectPoolRequirements() const {
  // A copy, so the addition below leaves the member list as it was.
  std::vector<SpawnObjectData> requirements = m_objectPoolRequirements;
  if (onDestructionExplosion) requirements.emplace_back(onDestructionExplosion, 1);
  return requirements;
}

}  // namespace game
