/*
 * Registers a marker component that has no fields to describe.
 */
#include "game/player/missiles/projectile.h"

namespace game {

void Projectile::Describe(engine::Type<Projectile>&) {}
REGISTER_COMPONENT(Projectile, engine::Component);

}  // namespace game
