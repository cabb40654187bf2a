#pragma once

// The ship's own objective target against a boarding: it fails when pirates have boarded the
// ship, which is how the ship and its life boat tell that it was taken.

#include "game/objectives/targets/player_objective_target.h"

namespace game {

class StopBoardingObjectiveTarget : public PlayerObjectiveTarget {};

}  // namespace game
