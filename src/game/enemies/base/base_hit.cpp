/*
 * Registers the hit feedback base as a component without described fields.
 */
#include "game/enemies/base/base_hit.h"

namespace game {

void baseHit::Describe(engine::Type<baseHit>&) {}
REGISTER_COMPONENT(baseHit, engine::Component);

}  // namespace game
