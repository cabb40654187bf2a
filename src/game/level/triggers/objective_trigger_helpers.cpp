/*
 * Compares an objective's state with the one a trigger waits for, optionally letting a repeatable
 * objective at NotStarted pass as well.
 */
#include "game/level/triggers/objective_trigger_helpers.h"

#include "game/objectives/objectives/player_objective.h"

namespace game {

bool CountsAsMultiCompleteAndNotStarted(const PlayerObjective& objective) {
  return objective.settings.completionBehaviour ==
             PlayerObjectiveSettings::CompletionBehaviour::CanBeCompletedMultipleTimes &&
         objective.state == ObjectiveState::NotStarted;
}

bool ObjectiveReached(const PlayerObjective& objective, ObjectiveState triggerState,
                      bool countMultiCompleteNotStarted) {
  // With the flag set, a repeatable objective at NotStarted passes even for a triggerState of
  // Completed.
  if (countMultiCompleteNotStarted && CountsAsMultiCompleteAndNotStarted(objective)) return true;
  return objective.state == triggerState;
}

}  // namespace game
