#pragma once

// The menus: in-game audio stops, and a level still loaded is unloaded once the screen change to
// the menu is over.

#include "engine/scene/routine.h"
#include "game/core/flow/game_state_object.h"

namespace game {

class MainMenuState : public GameStateObject {
 protected:
  void OnEnterState() override;

 private:
  engine::Routine UnloadWhenScreenChanged();
};

}  // namespace game
