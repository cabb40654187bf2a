/*
 * Copies two engine axes into public fields each frame; while no input system exists the fields
 * keep their last values.
 */
#include "game/player/devices/ql_keyboard_input_script.h"

#include "engine/input/input.h"

namespace game {

void QLKeyboardInputScript::Update() {
  if (!engine::Input::Exists()) return;
  inputX = engine::Input::Get().GetAxis("Horizontal");
  inputY = engine::Input::Get().GetAxis("Vertical");
}

void QLKeyboardInputScript::Describe(engine::Type<QLKeyboardInputScript>&) {}
REGISTER_COMPONENT(QLKeyboardInputScript, engine::Component);

}  // namespace game
