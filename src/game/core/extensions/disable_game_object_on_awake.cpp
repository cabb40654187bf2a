/*
 * Registers the component that deactivates its own object in OnCreate.
 */
#include "game/core/extensions/disable_game_object_on_awake.h"

namespace game {

REGISTER_COMPONENT(DisableGameObjectOnAwake, engine::Component);

}  // namespace game
