#pragma once

// An objective to destroy every enemy of the level: its quality is the share of spawned enemies
// destroyed, and it is done once something was spawned, destroyed, and nothing is left. With no
// enemy spawned there is nothing to miss: the quality is whole, unless the objective failed.

#include "game/objectives/objectives/player_objective.h"

namespace game {

class DestroyAllEnemiesObjective : public PlayerObjective {
 public:
  float numberOfEnemiesSpawned = 0;
  float numberOfEnemiesDestroyed = 0;

 protected:
  void UpdateCustomScoreRating() override;
  void UpdateProgressBasedOnCustomOverride() override;
};

}  // namespace game
