/*
 * Routes creation and removal of objects either through the level's factory or straight to the
 * world, depending on whether a level registry and its factory exist at the moment of the call.
 */
#include "game/level/objects/spawner_base_class.h"

#include "engine/scene/world.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/registry/level_systems.h"

namespace game {

void SpawnerBaseClass::Describe(engine::Type<SpawnerBaseClass>&) {}
REGISTER_COMPONENT(SpawnerBaseClass, engine::Component);

namespace {

// Asks for the registry's instance first, because its references can outlive the level and would
// not by themselves show that one is loaded.
LevelObjectFactory* Factory() {
  return LevelSystems::instance ? LevelSystems::LevelObjectFactory() : nullptr;
}

}  // namespace

engine::SceneObject* SpawnerBaseClass::InstantiateLevelObject(engine::SceneObject& prefab,
                                                              glm::vec3 position,
                                                              glm::quat rotation) {
  if (LevelObjectFactory* factory = Factory())
    return factory->CreatePooled(prefab, position, rotation);
  return &engine::World::Get().Instantiate(prefab, position, rotation);
}

// The route is chosen anew here, not remembered from creation: an instance goes to the factory if
// there is one now.
void SpawnerBaseClass::DestroyLevelObject(engine::SceneObject& gameObjectInstance) {
  if (LevelObjectFactory* factory = Factory())
    factory->DestroyPooled(&gameObjectInstance);
  else
    gameObjectInstance.DestroyImmediate();
}

void SpawnerBaseClass::DestroyLevelObject(engine::SceneObject& gameObjectInstance, float delay) {
  if (LevelObjectFactory* factory = Factory())
    factory->DestroyPooled(&gameObjectInstance, delay);
  else
    gameObjectInstance.DestroyImmediate();
}

}  // namespace game
