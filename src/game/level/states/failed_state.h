#pragma once

// The level machine's state for a lost level: time stands still while the result is shown, and
// runs again when the level is left.

#include "game/level/states/level_state_object.h"

namespace game {

class FailedState : public LevelStateObject {
 public:
  static void Describe(engine::Type<FailedState>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
