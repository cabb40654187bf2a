#pragma once

// Keeps the input devices: pads, keys, mouse and on-screen controls.
//
// Only what the game's core needs is declared here so far.

#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class InputDeviceManager : public SubsystemBehaviour {};

}  // namespace game
