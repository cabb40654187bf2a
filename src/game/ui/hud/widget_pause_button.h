#pragma once

// The HUD's on-screen pause button: pressed while the player holds it.

#include "game/player/controls/ql_button.h"

namespace game {

class WidgetPauseButton : public QLButton {
 public:
  bool _isPressed = false;
};

}  // namespace game
