#pragma once

// The game's log on screen, for a developer: the last lines of the log in a box that scrolls,
// drawn over the picture while its object is active (the debug overlay shows it on its log
// page).

#include "engine/scene/component.h"

namespace game {

class OnScreenLog : public engine::Component {
 public:
  int lines = 500;      ///< The newest lines shown.
  float textSize = 16;  ///< Pixels.

  static void Describe(engine::Type<OnScreenLog>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int pass_ = 0;
};

}  // namespace game
