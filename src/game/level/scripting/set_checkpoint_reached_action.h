#pragma once

// An action that records that the player has reached a checkpoint, so that a replay of the
// level can start there.

#include "game/level/actions/state_action.h"
#include "game/level/flow/level_manager.h"

namespace game {

class SetCheckpointReachedAction : public StateAction {
 public:
  LevelCheckpointIndex checkPointIndex = LevelCheckpointIndex::Zero;

  void Execute() override;

  static void Describe(engine::Type<SetCheckpointReachedAction>& type);
};

}  // namespace game
