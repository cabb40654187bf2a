#pragma once

// The level machine's state for a won level: time stands still, the score is summarised, the
// game records the win, the completed screen comes up and the victory music plays. The win is
// counted once; a second entry only logs an error.

#include "game/level/states/level_result_state.h"

namespace game {

class LevelCompletedState : public LevelResultState {
 public:
  bool m_alreadyEnabled = false;

  static void Describe(engine::Type<LevelCompletedState>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
