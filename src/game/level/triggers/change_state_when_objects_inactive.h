#pragma once

// Steps its machine once every watched object is switched off (its own flag) or gone: the
// authored list, or the direct children of its object.

#include <vector>

#include "game/level/triggers/change_state_component_base_class.h"

namespace game {

class ChangeStateWhenObjectsInactive : public ChangeStateComponentBaseClass {
 public:
  bool checkChildObjects = false;  ///< Watch the direct children instead of the list.
  std::vector<engine::Ref<engine::SceneObject>> objectsToCheck;

  static void Describe(engine::Type<ChangeStateWhenObjectsInactive>& type);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
