#pragma once

// The target of a destroy-all objective: it completes on a frame after the level's count of
// active enemies was found at zero, so an enemy spawned in that frame still counts.

#include "game/objectives/targets/player_objective_target.h"

namespace game {

class DestroyAllEnemiesObjectiveTarget : public PlayerObjectiveTarget {
 public:
  /// Count only enemies inside the playable area (needs the level's playable area).
  bool onlyCountWithinPlayableArea = false;
  int remainingEnemiesCount = 0;

  static void Describe(engine::Type<DestroyAllEnemiesObjectiveTarget>& type);

 protected:
  engine::Routine UpdateInProgressCustomCompletion() override;
};

}  // namespace game
