#pragma once

// The options screen's way out: to the title from the main menu, to the pause screen from a
// level.

#include "engine/scene/component.h"

namespace game {

class BackToPauseOrTitle : public engine::Component {
 public:
  void OnClick();
  static void Back();

  static void Describe(engine::Type<BackToPauseOrTitle>& type);
};

}  // namespace game
