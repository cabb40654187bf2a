/*
 * Reacts to a trigger by asking the level's object factory for a pooled copy of the template,
 * placed with this object's position and rotation.
 */
#include "game/core/pools/instantiate_pooled_prefab.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/registry/level_systems.h"

namespace game {

void InstantiatePooledPrefab::Describe(engine::Type<InstantiatePooledPrefab>& type) {
  type.Field("createPrefabEvent", &InstantiatePooledPrefab::createPrefabEvent)
      .Field("prefabToSpawn", &InstantiatePooledPrefab::prefabToSpawn);
}
REGISTER_COMPONENT(InstantiatePooledPrefab, engine::Component);

void InstantiatePooledPrefab::OnTriggerEnter(engine::Collider&) {
  engine::log::Info("InstantiatePooledPrefab: OnTriggerEnter on gameobject: {}", object().name());
  // The default mode is OnEnable, so the mode must be set in content before a trigger makes
  // anything.
  if (createPrefabEvent != Mode::OnTriggerEnter) return;
  engine::SceneObject* prefab = prefabToSpawn.TryGet();
  // The level systems may be absent, so the instance is tested before the factory is requested.
  LevelObjectFactory* factory =
      LevelSystems::instance ? LevelSystems::LevelObjectFactory() : nullptr;
  if (!prefab || !factory) return;
  // A later trigger overwrites this reference; the earlier instance is not returned to its pool
  // here.
  referenceToPrefab = factory->CreatePooled(*prefab, object().position(), object().rotation());
}

}  // namespace game
