#pragma once

// The in-game HUD screen.
//
// Only what the game's core calls is declared here so far.

#include "engine/scene/component.h"

namespace game {

class InGameScreenObject : public engine::Component {
 public:
  /// Turns off the world camera rig, clears the HUD and restores its default visibility.
  void Reset();
};

}  // namespace game
