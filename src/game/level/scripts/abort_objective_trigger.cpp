/*
 * Aborts the referenced objective on the first entry and ignores later ones until the component is
 * enabled again.
 */
#include "game/level/scripts/abort_objective_trigger.h"

#include "engine/scene/field_codec.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {

void AbortObjectiveTrigger::Describe(engine::Type<AbortObjectiveTrigger>& type) {
  type.Field("objectiveToAbort", &AbortObjectiveTrigger::objectiveToAbort);
}
REGISTER_COMPONENT(AbortObjectiveTrigger, engine::Component);

void AbortObjectiveTrigger::OnTriggerEnter(engine::Collider&) {
  if (_triggered) return;
  // Set before the abort, so a further entry that it may cause is already ignored.
  _triggered = true;
  if (PlayerObjective* objective = objectiveToAbort.TryGet()) objective->AbortObjective();
}

}  // namespace game
