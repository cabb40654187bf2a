/*
 * Acts once per enable: it draws against the chance, picks a template, has the level's factory
 * make it here and then gives its own object back to that factory. Both draws come from the
 * world's shared random source.
 */
#include "game/core/pools/instantiate_random_pooled_prefab.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/registry/level_systems.h"

namespace game {

void InstantiateRandomPooledPrefab::Describe(engine::Type<InstantiateRandomPooledPrefab>& type) {
  type.Field("createPrefabEvent", &InstantiateRandomPooledPrefab::createPrefabEvent)
      .Field("probability", &InstantiateRandomPooledPrefab::probability, "percent")
      .Field("prefabsToSpawn", &InstantiateRandomPooledPrefab::prefabsToSpawn);
}
REGISTER_COMPONENT(InstantiateRandomPooledPrefab, engine::Component);

bool InstantiateRandomPooledPrefab::TestProbability() const {
  // With a probability of 25, a draw of 24.9 passes and 25 does not; 0 never passes.
  return engine::World::Get().random().Range(0.0f, 100.0f) < probability;
}

void InstantiateRandomPooledPrefab::OnEnable() {
  if (createPrefabEvent != Mode::OnEnable && createPrefabEvent != Mode::Both) return;
  LevelObjectFactory* factory =
      LevelSystems::instance ? LevelSystems::LevelObjectFactory() : nullptr;
  // An empty list is ruled out first, so the pick below has at least one entry to choose from.
  if (!prefabsToSpawn.empty() && TestProbability()) {
    const int pick =
        engine::World::Get().random().Range(0, static_cast<int>(prefabsToSpawn.size()));
    engine::SceneObject* prefab = prefabsToSpawn[static_cast<std::size_t>(pick)].TryGet();
    if (prefab && factory) factory->CreatePooled(*prefab, object().position(), object().rotation());
  }
  // Runs whether or not anything was made, so a failed draw also spends the spawner. It comes last
  // because the position and rotation are read from this object above.
  if (factory) factory->DestroyPooled(&object());
}

}  // namespace game
