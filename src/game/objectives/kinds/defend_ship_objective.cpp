/*
 * Registers the ship defence objective, which adds no behaviour to PlayerObjective.
 */
#include "game/objectives/kinds/defend_ship_objective.h"

namespace game {

REGISTER_COMPONENT(DefendShipObjective, PlayerObjective);

}  // namespace game
