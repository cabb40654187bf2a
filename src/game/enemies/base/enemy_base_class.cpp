/*
 * Runs an enemy's life from enabling to removal. BaseClassOnEnable resets health and both
 * destruction flags. Hits pass through TakeDamage to DecreaseHealth, which sets _hasBeenDestroyed
 * at zero health; the hit method then calls ThisEnemyHasBeenDestroyed, which raises the events,
 * spawns the explosion and drops, and starts DestructionSequence. The two flags differ:
 * _hasBeenDestroyed says health ran out, _destructionStarted says the sequence has begun, which
 * lets later hits report without a second explosion.
 */
#include "game/enemies/base/enemy_base_class.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "game/enemies/base/flash_hit.h"
#include "game/level/flow/level_manager.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/progress/scoring/game_play_stats_script.h"

namespace game {

void EnemyBaseClass::Describe(engine::Type<EnemyBaseClass>& type) {
  type.Field("standAloneMode", &EnemyBaseClass::standAloneMode)
      .Field("isCompoundEnemy", &EnemyBaseClass::isCompoundEnemy)
      .Field("healthPoints", &EnemyBaseClass::healthPoints, "full health")
      .Field("targetVolumes", &EnemyBaseClass::targetVolumes)
      .Field("destructionSequenceDuration", &EnemyBaseClass::destructionSequenceDuration,
             "game seconds from destruction to removal")
      .Field("onDestructionExplosion", &EnemyBaseClass::onDestructionExplosion, "template")
      .Field("onDestructionSpawnedObjects", &EnemyBaseClass::onDestructionSpawnedObjects,
             "templates; empty entries are skipped")
      .Field("currentHealthPoints", &EnemyBaseClass::currentHealthPoints)
      .Operation("EnableTargetingAndDestruction", &EnemyBaseClass::EnableTargetingAndDestruction)
      .Operation("DisableTargetingAndDestruction", &EnemyBaseClass::DisableTargetingAndDestruction)
      .Operation("HitByProjectile", &EnemyBaseClass::HitByProjectile)
      .Operation("HitByCollision", &EnemyBaseClass::HitByCollision)
      .Operation("DecreaseHealth", &EnemyBaseClass::DecreaseHealth)
      .Operation("IncreaseHealth", &EnemyBaseClass::IncreaseHealth)
      .Operation("ThisEnemyHasBeenDestroyed", &EnemyBaseClass::ThisEnemyHasBeenDestroyed);
}
REGISTER_COMPONENT(EnemyBaseClass, LevelObjectBaseClass);

void EnemyBaseClass::BaseClassAwake() {
  _hitBehaviourComponent = GetComponent<FlashHit>();
  _theGamePlayStatsScript = GetComponent<GamePlayStatsScript>();
  _targetingProperties = GetComponent<TargetingProperties>();
  // Done at creation rather than on each enable, because DisableTargetingAndDestruction
  // deactivates the volumes and the search passes over inactive children.
  FindTargetVolumeObjects();
}

void EnemyBaseClass::FindTargetVolumeObjects() {
  // Walks the hierarchy depth first with its own stack, starting with this object itself.
  std::vector<engine::SceneObject*> pending{&object()};
  while (!pending.empty()) {
    engine::SceneObject* at = pending.back();
    pending.pop_back();
    if (at->layer() == kTargetVolumeLayer) {
      // Volumes may already be listed by hand; this check keeps them from being entered twice.
      const bool listed = std::any_of(targetVolumes.begin(), targetVolumes.end(),
                                      [&](const auto& entry) { return entry.Peek() == at; });
      if (!listed) targetVolumes.emplace_back(at);
    }
    // Children in reverse so that they are visited in order.
    auto children = at->children();
    // An inactive child is skipped with everything beneath it, so a volume that starts inactive
    // has to be listed in targetVolumes by hand.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if ((*child)->activeSelf()) pending.push_back(*child);
  }
}

void EnemyBaseClass::BaseClassOnEnable() {
  currentHealthPoints = healthPoints;
  _hasBeenDestroyed = false;
  _destructionStarted = false;
  // One authored as targetable keeps its volumes as they are.
  if (!targetingAndDestruction) DisableTargetingAndDestruction();
  LevelManager::OnCleanUpLevel.Add(this, &EnemyBaseClass::OnCleanUpLevel);
  StartRoutine(DelayedSendingEnemyActive());
}

void EnemyBaseClass::BaseClassOnDisable() {
  // Without this, an enemy resting in its pool would still answer the level clean-up and ask to be
  // removed again.
  LevelManager::OnCleanUpLevel.Remove(this, &EnemyBaseClass::OnCleanUpLevel);
}

engine::Routine EnemyBaseClass::DelayedSendingEnemyActive() {
  // Holds the announcement back to the end of the frame, so listeners are not called in the middle
  // of OnEnable.
  co_await engine::EndOfFrame();
  OnEnemyActive.Raise(&object());
}

void EnemyBaseClass::OnCleanUpLevel() { DestroyThisLevelObject(); }

void EnemyBaseClass::EnableTargetingAndDestruction() {
  targetingAndDestruction = true;
  for (const auto& volume : targetVolumes)
    if (engine::SceneObject* at = volume.TryGet()) at->SetActive(true);
  if (TargetingProperties* targeting = _targetingProperties.TryGet())
    targeting->targetIsActive = true;
  if (FlashHit* flash = _hitBehaviourComponent.TryGet()) flash->SetEnabled(true);
}

void EnemyBaseClass::DisableTargetingAndDestruction() {
  targetingAndDestruction = false;
  for (const auto& volume : targetVolumes)
    if (engine::SceneObject* at = volume.TryGet()) at->SetActive(false);
  if (TargetingProperties* targeting = _targetingProperties.TryGet())
    targeting->targetIsActive = false;
  if (FlashHit* flash = _hitBehaviourComponent.TryGet()) flash->SetEnabled(false);
}

void EnemyBaseClass::HitByProjectile(int damage) {
  if (!targetingAndDestruction) return;
  TakeDamage(damage);
  if (!_hasBeenDestroyed) return;
  // Every hit on a destroyed enemy reports the kill (the statistics count it once), so a shot
  // into the wreck of a boat that a collision sank still scores.
  if (GamePlayStatsScript* stats = _theGamePlayStatsScript.TryGet())
    stats->ReportStatsForDestroyedWithWeapons();
  ThisEnemyHasBeenDestroyed();
}

void EnemyBaseClass::HitByCollision(int damage) {
  TakeDamage(damage);
  // Unlike a shot, a collision that uses up the health runs the sequence without reporting a
  // weapon kill.
  if (_hasBeenDestroyed) ThisEnemyHasBeenDestroyed();
}

void EnemyBaseClass::TakeDamage(int damage) {
  if (FlashHit* flash = _hitBehaviourComponent.TryGet()) flash->FlashMe();
  DecreaseHealth(damage);
}

void EnemyBaseClass::DecreaseHealth(int amount) {
  currentHealthPoints -= amount;
  // Health 30 less 40 gives -10 and sets the flag. Raising health later does not clear it; only
  // the next enable does.
  if (currentHealthPoints <= 0) _hasBeenDestroyed = true;
}

void EnemyBaseClass::IncreaseHealth(int amount) {
  // Capped at full health: with 100 as full, 80 plus 50 gives 100.
  currentHealthPoints = std::min(healthPoints, currentHealthPoints + amount);
}

void EnemyBaseClass::SendOnEnemyBeingDestroyedEvent(engine::SceneObject* sender) {
  // A null sender skips this enemy's own event, but the static one is still raised, so its
  // listeners can receive null.
  if (sender) OnEnemyBeingDestroyed.Raise(sender);
  OnAnEnemyHasBeenDestroyed.Raise(sender);
}

void EnemyBaseClass::ThisEnemyHasBeenDestroyed() {
  // Later hits, before the removal, must not explode and drop again.
  if (_destructionStarted) return;
  // Set before the events go out, so a listener that hits this enemy again cannot start the
  // sequence a second time.
  _destructionStarted = true;
  SendOnEnemyBeingDestroyedEvent(&object());
  const glm::vec3 position = object().position();
  const glm::quat rotation = object().rotation();
  if (engine::SceneObject* explosion = onDestructionExplosion.TryGet())
    InstantiateLevelObject(*explosion, position, rotation);
  for (const auto& entry : onDestructionSpawnedObjects)
    if (engine::SceneObject* spawned = entry.TryGet())
      InstantiateLevelObject(*spawned, position, rotation);
  // Listeners have run by now and may have deactivated the object; in that case no routine is
  // started.
  if (object().active()) StartRoutine(DestructionSequence());
}

engine::Routine EnemyBaseClass::DestructionSequence() {
  // A duration of 0 skips the wait altogether.
  if (destructionSequenceDuration != 0) co_await engine::Seconds(destructionSequenceDuration);
  // A part is only switched off, so that it stays with its compound, whose OnEnable activates it
  // for the next use.
  if (isCompoundEnemy) {
    object().SetActive(false);
  } else {
    DestroyThisLevelObject();
  }
}

}  // namespace game
