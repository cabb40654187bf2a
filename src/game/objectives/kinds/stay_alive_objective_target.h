#pragma once

// The target of the stay-alive objective, carried by the player's helicopter: it fails when the
// helicopter is destroyed, and on completion rates the health the helicopter still has.

#include "game/objectives/targets/player_objective_target.h"

namespace game {

class StayAliveObjectiveTarget : public PlayerObjectiveTarget {
 public:
  void Completed() override;

  static void Describe(engine::Type<StayAliveObjectiveTarget>& type);
};

}  // namespace game
