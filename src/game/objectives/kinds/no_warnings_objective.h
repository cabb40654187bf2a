#pragma once

// An objective passed only by a flawless first target: quality and progress are 1 when that
// target rates exactly 1, else 0.

#include "game/objectives/objectives/player_objective.h"

namespace game {

class NoWarningsObjective : public PlayerObjective {
 protected:
  void UpdateCustomScoreRating() override;
  void UpdateProgressBasedOnCustomOverride() override;

 private:
  float Flawless() const;
};

}  // namespace game
