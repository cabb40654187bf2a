/*
 * Routes the creation and removal of level objects through the level's factory, and files objects
 * in the level's tree. The static methods ask Factory() afresh on each call, so they fall back to
 * plain copies and plain destruction whenever there are no level systems. Filing runs as a routine
 * that looks for the tree once a frame until it can finish.
 */
#include "game/world/objects/level_object_base_class.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/objects/level_objects_hierarchy.h"
#include "game/level/registry/level_systems.h"

namespace game {

void LevelObjectBaseClass::Describe(engine::Type<LevelObjectBaseClass>& type) {
  type.Field("targetingAndDestruction", &LevelObjectBaseClass::targetingAndDestruction)
      .Field("category", &LevelObjectBaseClass::category)
      .Field("parentToCategory", &LevelObjectBaseClass::parentToCategory)
      .Operation("DestroyThisLevelObject", &LevelObjectBaseClass::DestroyThisLevelObject)
      .Operation("ParentToCategory", &LevelObjectBaseClass::ParentToCategory);
}
REGISTER_COMPONENT(LevelObjectBaseClass, PoolableGameObject);

namespace {

// The instance is tested first, so the factory is asked for only while level systems exist. Null
// tells the callers to work without pools.
LevelObjectFactory* Factory() {
  return LevelSystems::instance ? LevelSystems::LevelObjectFactory() : nullptr;
}

}  // namespace

engine::SceneObject* LevelObjectBaseClass::InstantiateLevelObject(engine::SceneObject& prefab,
                                                                  glm::vec3 position,
                                                                  glm::quat rotation) {
  // The factory's result is passed on as it is, so callers should allow for null; the fallback
  // returns the address of a reference.
  if (LevelObjectFactory* factory = Factory())
    return factory->CreatePooled(prefab, position, rotation);
  return &engine::World::Get().Instantiate(prefab, position, rotation);
}

void LevelObjectBaseClass::DestroyLevelObject(engine::SceneObject& gameObject) {
  if (LevelObjectFactory* factory = Factory())
    factory->DestroyPooled(&gameObject);
  else
    gameObject.Destroy();
}

void LevelObjectBaseClass::DestroyLevelObject(engine::SceneObject& gameObject, float delay) {
  if (LevelObjectFactory* factory = Factory())
    factory->DestroyPooled(&gameObject, delay);
  else
    gameObject.Destroy();
}

void LevelObjectBaseClass::DestroyThisLevelObject() { DestroyLevelObject(object()); }

void LevelObjectBaseClass::ParentToCategory() { StartRoutine(_ParentToCategory()); }

// No time limit: a level object made before its level's tree is up waits for it.
engine::Routine LevelObjectBaseClass::_ParentToCategory() {
  for (;;) {
    // Looked up again on each pass, because the tree may appear or be replaced between frames.
    LevelObjectsHierarchy* hierarchy = LevelObjectsHierarchy::instance.TryGet();
    // A tree that exists but is not ready yet counts as absent, and the wait goes on.
    if (hierarchy && hierarchy->isReady()) {
      hierarchy->AddToLevelObjectToHierarchy(object(), category);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
