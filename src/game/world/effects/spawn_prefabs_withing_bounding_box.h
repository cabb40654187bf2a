#pragma once

// Places one instance of a template at a random point inside the axis-aligned world bounds of a
// collider: the storm puts its lightning strikes in an area with it.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/objects/spawner_base_class.h"

namespace engine {
class Collider;
}

namespace game {

class SpawnPrefabsWithingBoundingBox : public SpawnerBaseClass {
 public:
  engine::Ref<engine::SceneObject> prefab;
  float minInterval = 0;  ///< Seconds between spawns of the repeating routine.
  float maxInterval = 0;
  engine::Ref<engine::Collider> boundingCollider;

  /// One instance, or none without a template.
  engine::SceneObject* Spawn();
  /// Spawns, waits minInterval..maxInterval, and again, for as long as the object is active.
  engine::Routine ContinuousSpawning();

  static void Describe(engine::Type<SpawnPrefabsWithingBoundingBox>& type);
};

}  // namespace game
