#pragma once

// The objective of keeping pirates off a ship; its target does the watching.

#include "game/objectives/objectives/player_objective.h"

namespace game {

class DefendShipObjective : public PlayerObjective {};

}  // namespace game
