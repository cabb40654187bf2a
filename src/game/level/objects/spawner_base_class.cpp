#include "game/level/objects/spawner_base_class.h"

#include "engine/scene/world.h"

namespace game {

void SpawnerBaseClass::Describe(engine::Type<SpawnerBaseClass>&) {}
REGISTER_COMPONENT(SpawnerBaseClass, engine::Component);

engine::SceneObject& SpawnerBaseClass::InstantiateLevelObject(const engine::SceneObject& prefab,
                                                              glm::vec3 position,
                                                              glm::quat rotation) {
  return engine::World::Get().Instantiate(prefab, position, rotation);
}

void SpawnerBaseClass::DestroyLevelObject(engine::SceneObject& gameObjectInstance) {
  gameObjectInstance.DestroyImmediate();
}

void SpawnerBaseClass::DestroyLevelObject(engine::SceneObject& gameObjectInstance, float) {
  gameObjectInstance.DestroyImmediate();
}

}  // namespace game
