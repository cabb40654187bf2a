#pragma once

// The game is over: a new high score goes into the table and its screen; otherwise the game goes
// back to the title. A level still loaded is covered by the screen fade first, since the menu
// state takes it away at once. Reached only through authored references.

#include "game/core/flow/game_state_object.h"

namespace game {

class GameOverState : public GameStateObject {
 protected:
  void OnEnterState() override;

 private:
  void LeaveForTheMenu();
};

}  // namespace game
