#pragma once

// Files its object under the folder of its level object's category at once when enabled,
// keeping its world pose and its own scale; for objects that must not move while they wait.

#include "engine/scene/component.h"

namespace game {

class ParentToLevelObjectHierarchy : public engine::Component {
 protected:
  void OnEnable() override;
};

}  // namespace game
