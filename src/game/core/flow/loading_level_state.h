#pragma once

// A level is being loaded: the loading screen shows (unless told not to) and in-game audio is
// muted. Reached only through authored references.

#include "game/core/flow/game_state_object.h"

namespace game {

class LoadingLevelState : public GameStateObject {
 public:
  bool dontSwitchScreen = false;

  static void Describe(engine::Type<LoadingLevelState>& type);

 protected:
  void OnEnterState() override;
};

}  // namespace game
