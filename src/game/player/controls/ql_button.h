#pragma once

// The base of every button the controls read (fire, pause, submit). A button may name an
// alternative; it counts as pressed when it or any button down its chain of alternatives is.
// Chains are authored and must not loop.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class QLButton : public engine::Component {
 public:
  engine::Ref<QLButton> altButton;
  bool m_isPressed = false;

  bool IsPressed() const;

  static void Describe(engine::Type<QLButton>& type);
};

}  // namespace game
