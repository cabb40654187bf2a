#pragma once

// Shows the achievements reported in play one at a time, as a pop-up on the in-game screen.

#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace game {

class DisplayAchivementPopUp : public GUIElementSpawnerBaseClass {
 public:
  bool m_displayingQueue = false;  ///< The queue of pop-ups is being worked through.

  bool Displaying() const { return m_displayingQueue; }
};

}  // namespace game
