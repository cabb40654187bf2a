/*
 * Registers a state component with no behaviour of its own.
 */
#include "game/level/states/level_ready_state.h"

namespace game {

void LevelReadyState::Describe(engine::Type<LevelReadyState>&) {}
REGISTER_COMPONENT(LevelReadyState, engine::Component);

}  // namespace game
