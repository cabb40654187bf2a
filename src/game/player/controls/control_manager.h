#pragma once

// Chooses the control scheme and the flight controller the player uses.
//
// Only what the game's core and the menus need is declared here so far.

#include <glm/glm.hpp>

#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class ControlManager : public SubsystemBehaviour {
 public:
  /// The selected scheme's menu navigation, x right and y up, each -1..1.
  glm::vec2 GetMenuInput() const;
};

}  // namespace game
