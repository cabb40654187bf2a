/*
 * Builds pools for level objects and files created instances by category. Both creation overloads
 * take the instance from the base class and hand it to File, which reads the category from its
 * LevelObjectBaseClass component. PreBuildPool refuses a template without that component, whereas
 * CreatePooled still returns the instance and leaves it unfiled.
 */
#include "game/level/objects/level_object_factory.h"

#include "engine/content/code_added_types.h"
#include "engine/storage/log.h"
#include "game/level/objects/level_objects_hierarchy.h"
#include "game/level/registry/level_systems.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

void LevelObjectFactory::Describe(engine::Type<LevelObjectFactory>&) {}
REGISTER_COMPONENT(LevelObjectFactory, QLObjectPoolManagerBaseClass);
// The level registry makes its own factory as it wakes; no content names one.
ADDED_BY_CODE(LevelObjectFactory);

void LevelObjectFactory::OnCreate() { SubsystemBehaviour::instance = this; }

void LevelObjectFactory::Start() { SetIsReady(true); }

// Empty entries are passed over silently, and an unsuitable template costs only its own pool,
// since the loop goes on to the next entry.
void LevelObjectFactory::PreBuildPool(const std::vector<SpawnObjectData>& poolObjects) {
  for (const SpawnObjectData& entry : poolObjects) {
    engine::SceneObject* prefab = entry.prefab.TryGet();
    if (!prefab) continue;
    if (!prefab->GetComponent<LevelObjectBaseClass>()) {
      engine::log::Error("LevelObjectFactory No LevelObjectBaseClass on prefab: {}",
                         prefab->name());
      continue;
    }
    PrebuildPool(*prefab, entry.count);
  }
}

engine::SceneObject* LevelObjectFactory::CreatePooled(engine::SceneObject& prefab,
                                                      glm::vec3 position, glm::quat rotation) {
  engine::SceneObject* instance =
      QLObjectPoolManagerBaseClass::CreatePooled(prefab, position, rotation);
  // When the base class yields no instance there is nothing to file, and the caller receives null.
  if (instance) File(*instance, prefab);
  return instance;
}

engine::SceneObject* LevelObjectFactory::CreatePooled(engine::SceneObject& prefab) {
  engine::SceneObject* instance = QLObjectPoolManagerBaseClass::CreatePooled(prefab);
  if (instance) File(*instance, prefab);
  return instance;
}

void LevelObjectFactory::File(engine::SceneObject& instance, const engine::SceneObject& prefab) {
  LevelObjectBaseClass* levelObject = instance.GetComponent<LevelObjectBaseClass>();
  if (!levelObject) {
    engine::log::Error("LevelObjectFactory No LevelObjectBaseClass on prefab: {}", prefab.name());
    return;
  }
  // Filing is optional: with no hierarchy available, the instance is left where it is.
  if (LevelObjectsHierarchy* hierarchy = LevelSystems::LevelObjectsHierarchy())
    hierarchy->AddToLevelObjectToHierarchy(instance, levelObject->category);
}

}  // namespace game
