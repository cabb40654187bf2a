#pragma once

// A marker for an authored state of the level machine; it does nothing of its own.

#include "game/level/states/level_state_object.h"

namespace game {

class StartLevel : public LevelStateObject {
 public:
  static void Describe(engine::Type<StartLevel>& type);
};

}  // namespace game
