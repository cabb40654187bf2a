#pragma once

// The interface's pool manager: HUD texts, indicators and effects come from it and go back to it.
//
// Only what the game's core uses is declared here so far.

#include "game/core/pools/ql_object_pool_manager_base_class.h"

namespace game {

class GUIElementFactory : public QLObjectPoolManagerBaseClass {};

}  // namespace game
