#pragma once

// The game has been completed: the first completion is stored with its date and reported.

#include "game/core/flow/game_state_object.h"

namespace game {

class GameCompletedState : public GameStateObject {
 protected:
  void OnEnterState() override;
};

}  // namespace game
