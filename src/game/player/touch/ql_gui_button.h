#pragma once

// An on-screen button of the HUD with nothing of its own beyond showing and hiding.

#include "game/ui/hud/ql_gui_element.h"

namespace game {

class QLGUIButton : public QLGUIElement {
 public:
  static void Describe(engine::Type<QLGUIButton>& type);
};

}  // namespace game
