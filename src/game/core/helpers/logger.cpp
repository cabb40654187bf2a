/*
 * Registers Logger with the component system as a plain engine::Component.
 */
#include "game/core/helpers/logger.h"

namespace game {

REGISTER_COMPONENT(Logger, engine::Component);

}  // namespace game
