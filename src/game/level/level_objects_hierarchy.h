#pragma once

// The level's object folders: enemies, effects, projectiles and the rest.
//
// Only what the game's core uses is declared here so far.

#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class LevelObjectsHierarchy : public SubsystemBehaviour {};

}  // namespace game
