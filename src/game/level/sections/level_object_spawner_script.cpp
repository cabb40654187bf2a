/*
 * Registers the component with its described fields and, on each enabling, stores its own object
 * and sets the spawn count back to zero; those two underscore members are set at run time and are
 * not among the described fields.
 */
#include "game/level/sections/level_object_spawner_script.h"

#include "engine/scene/field_codec.h"

namespace game {

void LevelObjectSpawnerScript::Describe(engine::Type<LevelObjectSpawnerScript>& type) {
  using L = LevelObjectSpawnerScript;
  type.Field("levelObjectType", &L::levelObjectType)
      .Field("spawnGroup", &L::spawnGroup)
      .Field("maximumNumberOfSpawns", &L::maximumNumberOfSpawns)
      .Field("resetOnRespawn", &L::resetOnRespawn)
      .Field("spawnTimerInterwal", &L::spawnTimerInterwal)
      .Field("spawnPointController", &L::spawnPointController);
}
REGISTER_COMPONENT(LevelObjectSpawnerScript, engine::Component);

void LevelObjectSpawnerScript::OnEnable() {
  _thisTransform = &object();
  _currentSpawnCount = 0;
}

}  // namespace game
