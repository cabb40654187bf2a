#pragma once

// The base of every object that the level creates while it runs: its category decides the
// folder it is filed under, and it is pooled where its template allows.

#include "game/core/pools/poolable_game_object.h"
#include "game/world/objects/level_object_category.h"

namespace game {

class LevelObjectBaseClass : public PoolableGameObject {
 public:
  LevelObjectCategory category = LevelObjectCategory::Undefined;
};

}  // namespace game
