#pragma once

// The common base of every enemy that the player can shoot: pirate boats, turrets, pirate
// helicopters and tugs. It is a level object, so it comes from and goes back to the level's
// pools. It keeps the enemy's health, shows or hides its target volumes (the colliders on the
// target-volume layer that the player's targeting and shots see), takes damage from shots and
// collisions, and once health is gone runs the destruction sequence: events, explosion, objects
// spawned in its place, removal. A pooled enemy starts a new life, at full health, each time it
// is enabled, and is destroyed once per life.
//
// | operation (by name)              | effect                                        |
// |----------------------------------|-----------------------------------------------|
// | EnableTargetingAndDestruction    | volumes shown, targetable, flashes on hits    |
// | DisableTargetingAndDestruction   | the opposite                                  |
// | HitByProjectile(int)             | damage, only while targetable                 |
// | HitByCollision(int)              | damage, also while not targetable             |

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

class FlashHit;
class GamePlayStatsScript;
class TargetingProperties;

class EnemyBaseClass : public LevelObjectBaseClass {
 public:
  static constexpr int kTargetVolumeLayer = 15;

  bool standAloneMode = false;   ///< A stand-alone turret does not look up the player itself.
  bool isCompoundEnemy = false;  ///< A part of a compound enemy: deactivated, not removed.
  int healthPoints = 0;          ///< Full health.
  /// The target volumes; the active ones on the target-volume layer are added at creation.
  std::vector<engine::Ref<engine::SceneObject>> targetVolumes;
  float destructionSequenceDuration = 0;  ///< Game seconds from destruction to removal.
  engine::Ref<engine::SceneObject> onDestructionExplosion;  ///< A template, may be empty.
  std::vector<engine::Ref<engine::SceneObject>> onDestructionSpawnedObjects;  ///< Templates.
  int currentHealthPoints = 0;  ///< May become negative.

  engine::Event<engine::SceneObject*> OnEnemyBeingDestroyed;
  static inline engine::Event<engine::SceneObject*> OnEnemyActive;
  static inline engine::Event<engine::SceneObject*> OnAnEnemyHasBeenDestroyed;

  void EnableTargetingAndDestruction();
  void DisableTargetingAndDestruction();
  void HitByProjectile(int damage);
  void HitByCollision(int damage);
  /// Only lowers health; no flash, no report, no destruction.
  void DecreaseHealth(int amount);
  /// Raises health, up to `healthPoints`.
  void IncreaseHealth(int amount);
  void SendOnEnemyBeingDestroyedEvent(engine::SceneObject* sender);
  /// The destruction sequence. Runs once per life.
  void ThisEnemyHasBeenDestroyed();
  bool hasBeenDestroyed() const { return _hasBeenDestroyed; }

  static void Describe(engine::Type<EnemyBaseClass>& type);

 protected:
  void OnCreate() override { BaseClassAwake(); }
  void OnEnable() override { BaseClassOnEnable(); }
  void OnDisable() override { BaseClassOnDisable(); }

  void BaseClassAwake();
  void BaseClassOnEnable();
  void BaseClassOnDisable();
  void FindTargetVolumeObjects();

  engine::Ref<TargetingProperties> _targetingProperties;
  engine::Ref<FlashHit> _hitBehaviourComponent;
  engine::Ref<GamePlayStatsScript> _theGamePlayStatsScript;

 private:
  void OnCleanUpLevel();
  void TakeDamage(int damage);
  engine::Routine DelayedSendingEnemyActive();
  engine::Routine DestructionSequence();

  bool _hasBeenDestroyed = false;
  bool _destructionStarted = false;  // this life's destruction sequence has run
};

}  // namespace game
