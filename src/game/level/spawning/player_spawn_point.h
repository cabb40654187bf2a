#pragma once

// A place where the player's helicopter spawns, takes off and may land. Objectives open and
// close it for landing and watch for the player to set down on it.

#include "engine/scene/component.h"

namespace game {

class PlayerSpawnPoint : public engine::Component {
 public:
  bool landingEnabled = false;
  bool playerHasLanded = false;  ///< The player has landed on it.

  void EnableLanding();
  void DisableLanding();
};

}  // namespace game
