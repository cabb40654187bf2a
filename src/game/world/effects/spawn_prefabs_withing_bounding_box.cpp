/*
 * Draws a point from the collider's bounds and hands it with the prefab to InstantiateLevelObject.
 * The repeating routine and the named operation both go through Spawn, so the prefab check and the
 * choice of area hold for either.
 */
#include "game/world/effects/spawn_prefabs_withing_bounding_box.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace game {

void SpawnPrefabsWithingBoundingBox::Describe(engine::Type<SpawnPrefabsWithingBoundingBox>& type) {
  type.Field("prefab", &SpawnPrefabsWithingBoundingBox::prefab)
      .Field("minInterval", &SpawnPrefabsWithingBoundingBox::minInterval, "seconds")
      .Field("maxInterval", &SpawnPrefabsWithingBoundingBox::maxInterval, "seconds")
      .Field("boundingCollider", &SpawnPrefabsWithingBoundingBox::boundingCollider)
      .Operation("Spawn", "", [](SpawnPrefabsWithingBoundingBox& spawner, const engine::Value&) {
        spawner.Spawn();
      });
}
REGISTER_COMPONENT(SpawnPrefabsWithingBoundingBox, SpawnerBaseClass);

engine::SceneObject* SpawnPrefabsWithingBoundingBox::Spawn() {
  engine::SceneObject* prefabObject = prefab.TryGet();
  if (!prefabObject) {
    engine::log::Error("Cant Spawn as no prefab is set");
    return nullptr;
  }
  // Without a collider there is no area: the spawner's own position stands for it.
  engine::Bounds area;
  area.center = object().position();
  if (const engine::Collider* collider = boundingCollider.TryGet()) area = collider->bounds();
  engine::Random& random = engine::World::Get().random();
  glm::vec3 point;
  // Each axis is drawn on its own, extents being half the size: center 10 and extent 4 give 6 to
  // 14.
  for (int axis = 0; axis < 3; ++axis)
    point[axis] = random.Range(area.center[axis] - area.extents[axis],
                               area.center[axis] + area.extents[axis]);
  return InstantiateLevelObject(*prefabObject, point, glm::quat(1, 0, 0, 0));
}

engine::Routine SpawnPrefabsWithingBoundingBox::ContinuousSpawning() {
  for (;;) {
    // Spawning comes before the wait, so the first instance does not wait for an interval. A
    // missing prefab does not end the loop: Spawn logs, returns null, and a new interval is drawn.
    Spawn();
    co_await engine::Seconds(engine::World::Get().random().Range(minInterval, maxInterval));
  }
}

}  // namespace game
