#pragma once

// Between levels: the level's score joins the game's, then the next suggested level starts or
// the level selection opens.

#include "game/core/flow/game_state_object.h"

namespace game {

class ProgressingToNextLevelState : public GameStateObject {
 protected:
  void OnEnterState() override;
};

}  // namespace game
