#pragma once

// The start zone of a race: flying into it completes the objective of getting to the start.

#include "game/objectives/targets/player_objective_target.h"

namespace game {

class StartRaceObjectiveTarget : public PlayerObjectiveTarget {
 public:
  static void Describe(engine::Type<StartRaceObjectiveTarget>& type);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
