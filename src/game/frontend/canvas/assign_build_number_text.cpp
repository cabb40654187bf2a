/*
 * Registers the component on top of DisplayBuildNumberLabel, adding no fields or operations of its
 * own.
 */
#include "game/frontend/canvas/assign_build_number_text.h"

#include "engine/scene/type.h"

namespace game {

void AssignBuildNumberText::Describe(engine::Type<AssignBuildNumberText>&) {}
REGISTER_COMPONENT(AssignBuildNumberText, DisplayBuildNumberLabel);

}  // namespace game
