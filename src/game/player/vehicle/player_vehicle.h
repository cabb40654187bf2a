#pragma once

// The player's helicopter.
//
// Only what the game's core calls is declared here so far.

#include "engine/scene/component.h"

namespace game {

class PlayerVehicle : public engine::Component {
 public:
  void ResetVehicle();
};

}  // namespace game
