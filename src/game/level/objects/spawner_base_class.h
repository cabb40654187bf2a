#pragma once

// The base of every component that creates and removes level objects: attack waves, weapons,
// explosions and the small spawners. Outside a level it creates plain copies and destroys them
// at once.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

class SpawnerBaseClass : public engine::Component {
 public:
  /// A new instance of the template at that pose.
  engine::SceneObject& InstantiateLevelObject(const engine::SceneObject& prefab, glm::vec3 position,
                                              glm::quat rotation);
  void DestroyLevelObject(engine::SceneObject& gameObjectInstance);
  /// Without the level's pools the delay is not applied: the instance goes at once.
  void DestroyLevelObject(engine::SceneObject& gameObjectInstance, float delay);

  static void Describe(engine::Type<SpawnerBaseClass>& type);
};

}  // namespace game
