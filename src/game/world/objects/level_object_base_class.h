#pragma once

// The base of every object that a level creates while it runs: enemies, destructible objects,
// ships, crates, missiles and plain `LevelObject`s. It says whether the object can be targeted
// and destroyed, which folder of the level's object tree it belongs under, and whether it files
// itself there when enabled. It also creates and returns other level objects through the level's
// object factory, pooled where their templates allow, or plainly when the level has no factory.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/routine.h"
#include "game/core/pools/poolable_game_object.h"
#include "game/world/objects/level_object_category.h"

namespace game {

class LevelObjectBaseClass : public PoolableGameObject {
 public:
  bool targetingAndDestruction = true;
  LevelObjectCategory category = LevelObjectCategory::Undefined;
  /// A `LevelObject` (or a `ParentToLevelObjectHierarchy` beside it) files itself when enabled.
  bool parentToCategory = false;

  /// Through the level's factory when there is one, else a plain copy of the template.
  static engine::SceneObject* InstantiateLevelObject(engine::SceneObject& prefab,
                                                     glm::vec3 position, glm::quat rotation);
  /// Back to its pool through the factory, else destroyed.
  static void DestroyLevelObject(engine::SceneObject& gameObject);
  /// The same after `delay` game seconds; without a factory it is destroyed at once.
  static void DestroyLevelObject(engine::SceneObject& gameObject, float delay);
  void DestroyThisLevelObject();
  /// Files the object under its category's folder as soon as the level's object tree is ready.
  void ParentToCategory();

  static void Describe(engine::Type<LevelObjectBaseClass>& type);

 protected:
  engine::Routine _ParentToCategory();
};

}  // namespace game
