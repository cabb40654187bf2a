/*
 * Registers the untouched-object objective; its empty Update is in the header.
 */
#include "game/objectives/kinds/destructible_object_untouched.h"

namespace game {

REGISTER_COMPONENT(DestructibleObjectUntouched, PlayerObjective);

}  // namespace game
