/*
 * Copies the held state of one key into the pressed flag each frame; with no input system the key
 * reads as released.
 */
#include "game/player/controls/ql_input_key.h"

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"

namespace game {

void QLInputKey::Update() {
  m_isPressed = engine::Input::Exists() && engine::Input::Get().GetKey(keyCode);
}

void QLInputKey::Describe(engine::Type<QLInputKey>& type) {
  type.Field("keyCode", &QLInputKey::keyCode).Field("displayName", &QLInputKey::displayName);
}
REGISTER_COMPONENT(QLInputKey, QLButton);

}  // namespace game
