#pragma once

// The level machine's pause state. It does nothing itself: leaving play has already stopped
// time, and the pause screen belongs to the interface.

#include "game/level/states/level_state_object.h"

namespace game {

class Paused : public LevelStateObject {
 public:
  static void Describe(engine::Type<Paused>& type);
};

}  // namespace game
