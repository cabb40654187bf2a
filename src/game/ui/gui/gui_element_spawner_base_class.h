#pragma once

// The base of every component that takes UI elements from the interface's pool (indicator
// managers, pop-ups, in-game texts, tables) and gives them back. Without a GUI system an element
// is made and destroyed plainly.

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace game {

class GUIElementSpawnerBaseClass : public engine::Component {
 public:
  /// An instance at the origin with no rotation, named `instanceName`.
  engine::SceneObject* InstantiateGUIElement(engine::SceneObject& prefab,
                                             const std::string& instanceName);
  /// With `useViewSpaceCoordinates`, `position` is a viewport point of the UI camera (x, y in
  /// 0..1, z the distance from it).
  engine::SceneObject* InstantiateGUIElement(engine::SceneObject& prefab, glm::vec3 position,
                                             glm::quat rotation, bool useViewSpaceCoordinates);
  void DestroyGUIElement(engine::SceneObject& element);
  /// Returned after `delay` game seconds.
  void DestroyGUIElement(engine::SceneObject& element, float delay);

  static void Describe(engine::Type<GUIElementSpawnerBaseClass>& type);
};

}  // namespace game
