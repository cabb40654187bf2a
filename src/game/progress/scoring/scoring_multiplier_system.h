#pragma once

// The kill multiplier: each kill raises it by one and starts a cool-down; each cycle that runs
// out lowers it by one, down to 1. All running cycles share one timer, which every new cycle
// fills again, so a quick run of kills keeps the multiplier up and k cycles run down k times as
// fast.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class ScoringMultiplierSystem : public engine::Component {
 public:
  bool debug = false;
  int currentMultiplier = 1;
  float _coolDownCycleDuration = 4;        ///< Seconds of one cool-down cycle.
  float coolDownCycleReminingPercent = 0;  ///< 0..100, the HUD's bar.
  float _coolDownTime = 0;                 ///< Seconds left, shared by all cycles.

  void IncrementScoringMultiplier();
  /// Back to 1 with no cycle running, for a new game.
  void ResetMultiplier();

  static void Describe(engine::Type<ScoringMultiplierSystem>& type);

 private:
  engine::Routine ScoringMultiplierCoolDown();
  engine::Routine CoolDownCycle();
};

}  // namespace game
