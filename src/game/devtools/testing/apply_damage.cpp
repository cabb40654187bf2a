/*
 * Spawns a target and, on Space, finds out what kind of thing it is and hits it through that
 * kind's HitByProjectile. The target field links the two: Respawn sets it and Update reads it.
 * Each hit schedules the next Respawn, so the bench keeps going for as long as a template is set.
 */
#include "game/devtools/testing/apply_damage.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "game/enemies/base/compound_enemy.h"
#include "game/enemies/base/enemy_base_class.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/registry/level_systems.h"
#include "game/world/objects/destructible_object.h"

namespace game {

void ApplyDamage::Describe(engine::Type<ApplyDamage>& type) {
  type.Field("damageAmount", &ApplyDamage::damageAmount, "0: the largest damage")
      .Field("target", &ApplyDamage::target)
      .Field("targetPrefab", &ApplyDamage::targetPrefab, "template of the targets")
      .Field("spawnpoint", &ApplyDamage::spawnpoint)
      .Field("respawnInterval", &ApplyDamage::respawnInterval, "seconds")
      .Operation("Respawn", &ApplyDamage::Respawn);
}
REGISTER_COMPONENT(ApplyDamage, engine::Component);

void ApplyDamage::OnEnable() {
  // The field itself is overwritten, so afterwards it reads as the largest int and no longer as 0.
  if (damageAmount == 0) damageAmount = std::numeric_limits<int>::max();
  Respawn();
}

void ApplyDamage::Respawn() {
  engine::SceneObject* prefab = targetPrefab.TryGet();
  engine::SceneObject* at = spawnpoint.TryGet();
  // Without a template or a spawn point the present target stays, so one placed by hand in the
  // scene can be used.
  if (!prefab || !at) return;
  LevelObjectFactory* factory = LevelSystems::LevelObjectFactory();
  // The level's factory hands out pooled objects; where no level provides one, the world makes a
  // plain copy.
  engine::SceneObject* spawned =
      factory ? factory->CreatePooled(*prefab, at->position(), at->rotation())
              : &engine::World::Get().Instantiate(*prefab, at->position(), at->rotation());
  target = engine::Ref<engine::SceneObject>(spawned);
}

void ApplyDamage::Update() {
  if (!engine::Input::Exists() || !engine::Input::Get().GetKeyDown(engine::KeyCode::Space)) return;
  engine::SceneObject* hit = target.TryGet();
  if (!hit) return;
  destructibleObjectTarget =
      engine::Ref<DestructibleObject>(hit->GetComponent<DestructibleObject>());
  // A destructible object comes first: when the target has one, no enemy is looked for and the
  // enemy field keeps its earlier value.
  if (DestructibleObject* destructible = destructibleObjectTarget.TryGet()) {
    destructible->HitByProjectile(damageAmount);
  } else {
    EnemyBaseClass* found = hit->GetComponent<EnemyBaseClass>();
    // A compound enemy has no EnemyBaseClass on the object itself, so the hit goes to its
    // top-level enemy.
    if (!found)
      if (const CompoundEnemy* compound = hit->GetComponent<CompoundEnemy>())
        found = compound->topLevelEnemy.TryGet();
    enemy = engine::Ref<EnemyBaseClass>(found);
    if (found) found->HitByProjectile(damageAmount);
  }
  // Scheduled even if nothing on the target could take the hit. The string is the operation name
  // registered in Describe, so the two must change together.
  if (targetPrefab) Invoke("Respawn", respawnInterval);
}

}  // namespace game
