/*
 * Registers the pause state, which adds no behaviour to its base.
 */
#include "game/level/states/paused.h"

namespace game {

void Paused::Describe(engine::Type<Paused>&) {}
REGISTER_COMPONENT(Paused, LevelStateObject);

}  // namespace game
