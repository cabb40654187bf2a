#pragma once

// Places the on-screen controls of the input devices on the HUD: it makes the anchors that the
// controls follow.
//
// Only what the in-game screen calls is declared here so far.

#include "engine/scene/component.h"

namespace game {

class InputdeviceHudPositioning : public engine::Component {
 public:
  /// Creates the control anchors.
  void Initialize();
};

}  // namespace game
