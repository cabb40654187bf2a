#pragma once

// A level is loaded and ready: the screen follows the level's start mode, the level may be
// started at once, and the game manager is no longer busy.

#include "game/core/flow/game_state_object.h"

namespace game {

class LevelLoadedState : public GameStateObject {
 public:
  bool changeScreenWhenEnabled = true;
  /// Left false where the loading screen starts the level itself.
  bool startLevelWhenReady = false;

  static void Describe(engine::Type<LevelLoadedState>& type);

 protected:
  void OnEnterState() override;
};

}  // namespace game
