#pragma once

// An objective that a protected object stays untouched: it has no start step and no per-frame
// progress of its own, so only its targets' reports change it.

#include "game/objectives/objectives/player_objective.h"

namespace game {

class DestructibleObjectUntouched : public PlayerObjective {
 protected:
  // Replaces the base's per-frame progress step on purpose.
  void Update() override {}
};

}  // namespace game
