#pragma once

// Moves its object under another object found by name: on its first frame, each time it is
// enabled, or when `Parent()` is called, as its mode says; and, when destroyed, back under a
// pool parent. Cargo crates carry one so that they can leave a ship's hierarchy when unloaded.

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

enum class ParentGameObjectMode {
  None = 0,
  Awake = 1,
  Start = 2,
  OnEnable = 3,
  OnDisable = 4,
  Both = 5,
  External = 6,
};
ENUM_NAMES(ParentGameObjectMode, None, Awake, Start, OnEnable, OnDisable, Both, External);

class ParentGameObject : public engine::Component {
 public:
  using Mode = ParentGameObjectMode;

  Mode parentingMode = Mode::OnEnable;
  std::string parentName;
  std::string poolParentName;
  bool restoreScale = true;
  bool restorePosition = false;  ///< Writes the remembered world position as the local one.

  /// Remembers scale and position, finds the parent if need be and moves the object under it.
  void Parent();

  static void Describe(engine::Type<ParentGameObject>& type);

 protected:
  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Remember();
  void FindParent();
  void Reparent();

  engine::Ref<engine::SceneObject> m_parentGameObject;
  engine::Ref<engine::SceneObject> m_poolParentGameObject;
  glm::vec3 m_scale{1};
  glm::vec3 m_position{0};
};

}  // namespace game
