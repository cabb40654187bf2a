/*
 * Creates an instance of its template at its own position and rotation on each Spawn call; with no
 * template set, the call does nothing.
 */
#include "game/level/objects/level_object_spawnpoint.h"

#include "engine/scene/field_codec.h"

namespace game {

void LevelObjectSpawnpoint::Describe(engine::Type<LevelObjectSpawnpoint>& type) {
  type.Field("levelObjectPrefab", &LevelObjectSpawnpoint::levelObjectPrefab,
             "the template to spawn")
      .Operation("Spawn", &LevelObjectSpawnpoint::Spawn);
}
REGISTER_COMPONENT(LevelObjectSpawnpoint, SpawnerBaseClass);

void LevelObjectSpawnpoint::Spawn() {
  if (levelObjectPrefab)
    InstantiateLevelObject(*levelObjectPrefab, object().position(), object().rotation());
}

}  // namespace game
