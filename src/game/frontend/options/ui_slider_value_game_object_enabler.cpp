/*
 * Registers a component that describes no fields or operations and adds no behaviour.
 */
#include "game/frontend/options/ui_slider_value_game_object_enabler.h"

#include "engine/scene/type.h"

namespace game {

void UISliderValueGameObjectEnabler::Describe(engine::Type<UISliderValueGameObjectEnabler>&) {}
REGISTER_COMPONENT(UISliderValueGameObjectEnabler, engine::Component);

}  // namespace game
