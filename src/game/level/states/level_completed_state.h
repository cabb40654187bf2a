#pragma once

// The level machine's state for a won level: time stands still while the result is shown. The
// win is counted once; a second entry only logs an error.

#include "game/level/states/level_state_object.h"

namespace game {

class LevelCompletedState : public LevelStateObject {
 public:
  bool m_alreadyEnabled = false;

  static void Describe(engine::Type<LevelCompletedState>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
