/*
 * Registers the class as a component type whose base is the engine's component.
 */
#include "game/core/config/special_character_definitions.h"

namespace game {

REGISTER_COMPONENT(SpecialCharacterDefinitions, engine::Component);

}  // namespace game
