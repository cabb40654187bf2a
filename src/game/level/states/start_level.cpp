/*
 * Registers a state that adds no behaviour to its base.
 */
#include "game/level/states/start_level.h"

namespace game {

void StartLevel::Describe(engine::Type<StartLevel>&) {}
REGISTER_COMPONENT(StartLevel, LevelStateObject);

}  // namespace game
