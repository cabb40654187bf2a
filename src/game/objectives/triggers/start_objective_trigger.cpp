/*
 * Starts an objective from a trigger volume, with `_triggered` letting one entry through per
 * enabling; the entry uses up the trigger even when no objective is set.
 */
#include "game/objectives/triggers/start_objective_trigger.h"

#include "engine/scene/field_codec.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {

void StartObjectiveTrigger::Describe(engine::Type<StartObjectiveTrigger>& type) {
  type.Field("objectiveToStart", &StartObjectiveTrigger::objectiveToStart);
}
REGISTER_COMPONENT(StartObjectiveTrigger, engine::Component);

void StartObjectiveTrigger::OnTriggerEnter(engine::Collider&) {
  if (_triggered) return;
  if (objectiveToStart) objectiveToStart->StartObjective();
  _triggered = true;
}

}  // namespace game
