/*
 * Registers the component with no fields or operations to describe.
 */
#include "game/frontend/progress_map/select_level_button.h"

#include "engine/scene/type.h"

namespace game {

void SelectLevelButton::Describe(engine::Type<SelectLevelButton>&) {}
REGISTER_COMPONENT(SelectLevelButton, engine::Component);

}  // namespace game
