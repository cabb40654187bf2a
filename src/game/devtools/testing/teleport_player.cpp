/*
 * Registers the component and describes its two fields, the place and the flag, without acting on
 * either.
 */
#include "game/devtools/testing/teleport_player.h"

#include "engine/scene/field_codec.h"

namespace game {

void TeleportPlayer::Describe(engine::Type<TeleportPlayer>& type) {
  type.Field("origin", &TeleportPlayer::origin, "world position")
      .Field("teleported", &TeleportPlayer::teleported);
}
REGISTER_COMPONENT(TeleportPlayer, engine::Component);

}  // namespace game
