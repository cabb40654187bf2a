#pragma once

// The level's pool manager: every pooled level object comes from it and goes back to it.
//
// Only what the game's core uses is declared here so far.

#include "game/core/pools/ql_object_pool_manager_base_class.h"

namespace game {

class LevelObjectFactory : public QLObjectPoolManagerBaseClass {};

}  // namespace game
