/*
 * Registers the stay-alive objective, which adds no behaviour to its base.
 */
#include "game/objectives/kinds/stay_alive_objective.h"

namespace game {

REGISTER_COMPONENT(StayAliveObjective, PlayerObjective);

}  // namespace game
