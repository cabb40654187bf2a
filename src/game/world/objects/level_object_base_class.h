#pragma once

// The base of every object that the level creates while it runs: its category decides the
// folder it is filed under.

#include "engine/scene/component.h"
#include "game/world/objects/level_object_category.h"

namespace game {

class LevelObjectBaseClass : public engine::Component {
 public:
  LevelObjectCategory category = LevelObjectCategory::Undefined;
};

}  // namespace game
