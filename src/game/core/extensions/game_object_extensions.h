#pragma once

// Children of an object and its components by interface.

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

class GameObjectExtensions {
 public:
  GameObjectExtensions() = delete;

  /// The direct children, in child order.
  static std::vector<engine::SceneObject*> GetChildren(const engine::SceneObject& obj) {
    const auto children = obj.children();
    return {children.begin(), children.end()};
  }
  /// The first component that implements `T`, or null.
  template <typename T>
  static T* GetInterface(const engine::SceneObject& obj) {
    return obj.GetComponent<T>();
  }
  template <typename T>
  static std::vector<T*> GetInterfaces(const engine::SceneObject& obj) {
    return obj.GetComponents<T>();
  }
};

}  // namespace game
