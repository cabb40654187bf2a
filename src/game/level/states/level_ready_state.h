#pragma once

// The level machine's state between set-up and play: the level waits here for StartLevel.

#include "engine/scene/component.h"

namespace game {

class LevelReadyState : public engine::Component {
 public:
  static void Describe(engine::Type<LevelReadyState>& type);
};

}  // namespace game
