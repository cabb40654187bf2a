/*
 * Registers the component under its type; the behaviour is inline in the header.
 */
#include "game/core/platform/i_os_only_game_object.h"

namespace game {

REGISTER_COMPONENT(iOSOnlyGameObject, engine::Component);

}  // namespace game
