/*
 * Registers a marker component that has neither fields nor behaviour.
 */
#include "game/enemies/base/destroy_enemy_if_stuck_hack.h"

namespace game {

void DestroyEnemyIfStuckHack::Describe(engine::Type<DestroyEnemyIfStuckHack>&) {}
REGISTER_COMPONENT(DestroyEnemyIfStuckHack, engine::Component);

}  // namespace game
