/*
 * Raises a static event with the group number; the listeners compare it with their own group, so
 * the trigger needs no references to spawners.
 */
#include "game/level/sections/enemy_spawn_trigger_script.h"

#include "engine/scene/field_codec.h"

namespace game {

void EnemySpawnTriggerScript::Describe(engine::Type<EnemySpawnTriggerScript>& type) {
  type.Field("spawnGroup", &EnemySpawnTriggerScript::spawnGroup)
      .Field("spawnOnActivate", &EnemySpawnTriggerScript::spawnOnActivate,
             "announce the group once at the start too");
}
REGISTER_COMPONENT(EnemySpawnTriggerScript, engine::Component);

void EnemySpawnTriggerScript::Start() {
  // Spawners subscribe in their OnEnable, so this reaches those already enabled at that moment.
  if (spawnOnActivate) OnSpawnEnemiesEvent.Raise(spawnGroup);
}

void EnemySpawnTriggerScript::OnTriggerEnter(engine::Collider&) {
  // Each entry raises the event again; the limit on repeats is kept by the spawner.
  OnSpawnEnemiesEvent.Raise(spawnGroup);
}

}  // namespace game
