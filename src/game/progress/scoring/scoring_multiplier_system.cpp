/*
 * Runs the cool-down of the kill multiplier as nested routines. Each increment on an active object
 * starts another ScoringMultiplierCoolDown beside those still running, and that one awaits
 * CoolDownCycle again and again until the multiplier is back at 1. The cycles meet in the shared
 * timer and multiplier.
 */
#include "game/progress/scoring/scoring_multiplier_system.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"

namespace game {

void ScoringMultiplierSystem::Describe(engine::Type<ScoringMultiplierSystem>& type) {
  using M = ScoringMultiplierSystem;
  type.Field("debug", &M::debug)
      .Field("_coolDownCycleDuration", &M::_coolDownCycleDuration, "seconds of one cycle")
      .Operation("IncrementScoringMultiplier", &M::IncrementScoringMultiplier);
}
REGISTER_COMPONENT(ScoringMultiplierSystem, engine::Component);

void ScoringMultiplierSystem::IncrementScoringMultiplier() {
  ++currentMultiplier;
  // On an inactive object a routine would not run anyway, only log: the raised multiplier then
  // holds until a cool-down starts with a later increment.
  if (object().active()) StartRoutine(ScoringMultiplierCoolDown());
}

void ScoringMultiplierSystem::ResetMultiplier() {
  StopAllRoutines();
  currentMultiplier = 1;
  _coolDownTime = 0;
  coolDownCycleReminingPercent = 0;
}

engine::Routine ScoringMultiplierSystem::ScoringMultiplierCoolDown() {
  while (currentMultiplier >= 2) {
    if (debug) {
      engine::log::Info("{} ScoringMultiplier: currentMultiplier>1 Will start a cooldown cycle",
                        name());
    }
    co_await CoolDownCycle();
  }
  co_await engine::NextFrame();
}

engine::Routine ScoringMultiplierSystem::CoolDownCycle() {
  if (debug) {
    engine::log::Info("Started a cooldown cycle, current multiplier is :{}", currentMultiplier);
  }
  // Refills the time of the other running cycles too. With a duration of 0 the loop is skipped, so
  // the division by it is not reached.
  _coolDownTime = _coolDownCycleDuration;
  while (_coolDownTime > 0) {
    _coolDownTime = std::max(0.0f, _coolDownTime - engine::Time::frameTime());
    // With a duration of 4 and 3 seconds left this gives 75.
    coolDownCycleReminingPercent = _coolDownTime * 100.0f / _coolDownCycleDuration;
    co_await engine::NextFrame();
  }
  coolDownCycleReminingPercent = std::clamp(coolDownCycleReminingPercent, 0.0f, 100.0f);
  // Checked again because another cycle may have brought the multiplier to 1 during the wait.
  if (currentMultiplier > 1) --currentMultiplier;
}

}  // namespace game
