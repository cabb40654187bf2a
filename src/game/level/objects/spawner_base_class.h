#pragma once

// The base of every component that creates and removes level objects: attack waves, weapons,
// explosions and the small spawners. In a level they come from the level's object factory and go
// back to its pools; outside one it creates plain copies and destroys them at once.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

class SpawnerBaseClass : public engine::Component {
 public:
  /// An instance of the template at that pose; none while the game quits.
  engine::SceneObject* InstantiateLevelObject(engine::SceneObject& prefab, glm::vec3 position,
                                              glm::quat rotation);
  void DestroyLevelObject(engine::SceneObject& gameObjectInstance);
  /// Outside a level the delay is not applied: the instance goes at once.
  void DestroyLevelObject(engine::SceneObject& gameObjectInstance, float delay);

  static void Describe(engine::Type<SpawnerBaseClass>& type);
};

}  // namespace game
