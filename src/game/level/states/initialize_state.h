#pragma once

// The level machine's first state: it waits until the level registry is ready, then moves the
// level on to "Setup".

#include "game/level/states/level_state_object.h"

namespace game {

class InitializeState : public LevelStateObject {
 public:
  bool waitForMissionManager = false;  ///< Holds the level here while set.

  static void Describe(engine::Type<InitializeState>& type);

 protected:
  void Update() override;
};

}  // namespace game
