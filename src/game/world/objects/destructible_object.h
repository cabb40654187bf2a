#pragma once

// A level object with health that projectiles and collisions wear down: icebergs, rocks,
// buildings, crates, and the hull of every cargo ship. When its health first reaches zero it
// spawns its destruction explosion and debris, goes (back to its pool, switched off, or only
// hidden, as its behaviour says) and tells its listeners. Enabling it again, as a pool does on
// reuse, restores full health.

#include <string>
#include <vector>

#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/objects/i_level_object_pool_requirements.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

class FlashHit;
class GamePlayStatsScript;
class TargetingProperties;

enum class DestructionBehaviour { DestroyImmediately = 0, SetInactive = 1, HideVisibleObjects = 2 };
ENUM_NAMES(DestructionBehaviour, DestroyImmediately, SetInactive, HideVisibleObjects);

enum class DestructibleSubType { Generic = 0, Iceberg = 1 };
ENUM_NAMES(DestructibleSubType, Generic, Iceberg);

class DestructibleObject : public LevelObjectBaseClass, public ILevelObjectPoolRequirements {
 public:
  using SubType = DestructibleSubType;

  float currentHealthPoints = 0;
  float maxHealthPoints = 0;
  /// Selects `destructionBehaviour` over plain destruction; an older switch, logged when used.
  bool useCustomDestruction = false;
  bool constrainDestructionExplosionToObject = false;  ///< The explosion follows the object.
  DestructionBehaviour destructionBehaviour = DestructionBehaviour::DestroyImmediately;
  SubType subType = SubType::Generic;
  engine::Ref<engine::SceneObject> onDestructionExplosion;  ///< A template, may be empty.
  std::string hitByCollisionSound;                          ///< An audio item, may be empty.
  std::vector<engine::Ref<engine::SceneObject>> onDestructionSpawnedObjects;
  std::vector<engine::Ref<engine::SceneObject>> targetVolumes;   ///< Shown with targeting.
  std::vector<engine::Ref<engine::SceneObject>> visibleObjects;  ///< Hidden by that behaviour.

  engine::Event<> OnHasBeenDestroyed;
  engine::Event<> OnDestructibleObjectHasBeenHit;

  engine::SceneObject* OnDestructionExplosionInstance() const {
    return m_onDestructionExplosionInstance.TryGet();
  }
  bool isDestroyed() const { return m_isDestroyed; }

  /// Ignored while targeting and destruction are off.
  void HitByProjectile(int damage);
  /// Applies whatever the targeting switch says.
  void HitByCollision(int damage);
  void DecreaseHealth(int amount);
  /// Restores health up to the maximum; it never brings a destroyed object back.
  void IncreaseHealth(int amount);
  /// Carries out the destruction, once per enabling.
  virtual void ThisObjectHasBeenDestroyed();
  /// 0..1; 1 at full health.
  float GetRemainingHealthPercentage() const;
  void DisableTargetingAndDestruction();
  void EnableTargetingAndDestruction();
  void SetVisibility(bool visible);
  /// Waits 0.75 s, then returns the object to its pool.
  engine::Routine DestructionSequence();

  std::vector<SpawnObjectData> LevelObjectPoolRequirements() const override;

  static void Describe(engine::Type<DestructibleObject>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void SetTargeting(bool on);

  engine::Ref<engine::SceneObject> m_onDestructionExplosionInstance;
  bool m_destroyedOnLastHit = false;
  bool m_isDestroyed = false;
  engine::Ref<GamePlayStatsScript> m_gamePlayStats;
  engine::Ref<TargetingProperties> m_targetingProperties;
  engine::Ref<FlashHit> m_flashHit;
  std::vector<SpawnObjectData> m_objectPoolRequirements;
};

}  // namespace game
