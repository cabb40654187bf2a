#pragma once

// Passes achievements on to the platform and to the pop-up.
//
// Only what the game's core needs is declared here so far.

#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class Achievements : public SubsystemBehaviour {};

}  // namespace game
