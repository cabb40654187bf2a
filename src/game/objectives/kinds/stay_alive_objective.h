#pragma once

// The objective that every level carries: the player's helicopter survives. It takes its target
// from the vehicle once the vehicle exists, and the target fails on the vehicle's death.

#include "game/objectives/objectives/player_objective.h"

namespace game {

class StayAliveObjective : public PlayerObjective {};

}  // namespace game
