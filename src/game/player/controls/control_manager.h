#pragma once

// Chooses the control scheme and the flight controller the player uses.
//
// Only what the game's core needs is declared here so far.

#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class ControlManager : public SubsystemBehaviour {};

}  // namespace game
