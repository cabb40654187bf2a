/*
 * Registers the component with the engine; its Describe publishes no fields.
 */
#include "game/devtools/scratch/player_stats_listener.h"

#include "engine/scene/field_codec.h"

namespace game {

void PlayerStatsListener::Describe(engine::Type<PlayerStatsListener>&) {}
REGISTER_COMPONENT(PlayerStatsListener, engine::Component);

}  // namespace game
