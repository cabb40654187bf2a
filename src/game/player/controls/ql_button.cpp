#include "game/player/controls/ql_button.h"

#include "engine/scene/field_codec.h"

namespace game {

bool QLButton::IsPressed() const {
  // A bounded walk, so that a looping chain authored by mistake answers "not pressed".
  const QLButton* button = this;
  for (int steps = 0; button && steps < 64; ++steps) {
    if (button->m_isPressed) return true;
    button = button->altButton.TryGet();
  }
  return false;
}

void QLButton::Describe(engine::Type<QLButton>& type) {
  type.Field("altButton", &QLButton::altButton);
}
REGISTER_COMPONENT(QLButton, engine::Component);

}  // namespace game
