/*
 * Forwards the first trigger entry to the race target as AbortRace, then ignores entries until the
 * component is enabled again.
 */
#include "game/objectives/race/abort_race_trigger.h"

#include "engine/scene/field_codec.h"
#include "game/objectives/race/race_objective_target.h"

namespace game {

void AbortRaceTrigger::Describe(engine::Type<AbortRaceTrigger>& type) {
  type.Field("raceObjectiveTarget", &AbortRaceTrigger::raceObjectiveTarget);
}
REGISTER_COMPONENT(AbortRaceTrigger, engine::Component);

// The collider is not examined, so whatever entry the engine reports counts.
void AbortRaceTrigger::OnTriggerEnter(engine::Collider&) {
  if (_triggered) return;
  raceObjectiveTarget->AbortRace();
  _triggered = true;
}

}  // namespace game
