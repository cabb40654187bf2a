#pragma once

// A place that spawns a template at its own pose whenever level content asks it to ("Spawn").

#include "engine/scene/ref.h"
#include "game/level/objects/spawner_base_class.h"

namespace game {

class LevelObjectSpawnpoint : public SpawnerBaseClass {
 public:
  engine::Ref<engine::SceneObject> levelObjectPrefab;  ///< A template.

  void Spawn();

  static void Describe(engine::Type<LevelObjectSpawnpoint>& type);
};

}  // namespace game
