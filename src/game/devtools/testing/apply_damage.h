#pragma once

// A test bench for damage: it spawns a target from its template at a spawn point, and each press
// of Space hits the target with `damageAmount` (0: enough for anything), spawning the next one
// `respawnInterval` seconds later.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class DestructibleObject;
class EnemyBaseClass;

class ApplyDamage : public engine::Component {
 public:
  int damageAmount = 0;  ///< 0 means the largest damage there is.
  engine::Ref<engine::SceneObject> target;
  engine::Ref<engine::SceneObject> targetPrefab;  ///< The template to spawn; none: `target`.
  engine::Ref<engine::SceneObject> spawnpoint;
  float respawnInterval = 1;  ///< Seconds.
  engine::Ref<DestructibleObject> destructibleObjectTarget;
  engine::Ref<EnemyBaseClass> enemy;

  /// Spawns a new target from the template at the spawn point.
  void Respawn();

  static void Describe(engine::Type<ApplyDamage>& type);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
