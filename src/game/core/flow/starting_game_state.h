#pragma once

// Starting a level: the loading screen, the level scene (unless it is the one loaded already),
// a wait for any ad to close and 120 frames in which the level sets itself up, then "LevelLoaded".

#include "engine/scene/routine.h"
#include "game/core/flow/game_state_object.h"

namespace game {

class StartingGameState : public GameStateObject {
 public:
  /// Frames between the end of loading and "LevelLoaded": the level sets itself up in them.
  static constexpr int kSetupFrames = 120;

 protected:
  void OnEnterState() override;
  void OnExitState() override;

 private:
  void OnLoadingCompleted();
  engine::Routine Load();
  engine::Routine WaitForAdThenEnterLevel();
};

}  // namespace game
