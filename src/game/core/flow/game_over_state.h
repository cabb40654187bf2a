#pragma once

// The game is over: a new high score goes into the table and its screen; otherwise the game goes
// back to the title. Reached only through authored references.

#include "game/core/flow/game_state_object.h"

namespace game {

class GameOverState : public GameStateObject {
 protected:
  void OnEnterState() override;
};

}  // namespace game
