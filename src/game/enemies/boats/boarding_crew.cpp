/*
 * Registers the marker component, which has no fields to describe.
 */
#include "game/enemies/boats/boarding_crew.h"

#include "engine/scene/field_codec.h"

namespace game {

REGISTER_COMPONENT(BoardingCrew, engine::Component);

}  // namespace game
