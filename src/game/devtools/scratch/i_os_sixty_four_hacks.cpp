/*
 * Registers a component that has no fields and no behaviour of its own.
 */
#include "game/devtools/scratch/i_os_sixty_four_hacks.h"

#include "engine/scene/field_codec.h"

namespace game {

void iOSSixtyFourHacks::Describe(engine::Type<iOSSixtyFourHacks>&) {}
REGISTER_COMPONENT(iOSSixtyFourHacks, engine::Component);

}  // namespace game
