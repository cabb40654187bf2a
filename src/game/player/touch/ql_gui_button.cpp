/*
 * Registers QLGUIButton as a QLGUIElement that describes no fields of its own.
 */
#include "game/player/touch/ql_gui_button.h"

namespace game {

void QLGUIButton::Describe(engine::Type<QLGUIButton>&) {}
REGISTER_COMPONENT(QLGUIButton, QLGUIElement);

}  // namespace game
