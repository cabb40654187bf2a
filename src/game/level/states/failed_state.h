#pragma once

// The level machine's state for a lost level: time stands still, the failure music plays, the
// score is summarised, the failed screen comes up and the loss is reported. Leaving it runs
// time again.

#include "game/level/states/level_result_state.h"

namespace game {

class FailedState : public LevelResultState {
 public:
  static void Describe(engine::Type<FailedState>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
