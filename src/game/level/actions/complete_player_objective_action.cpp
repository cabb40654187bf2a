/*
 * Completes a chosen objective and reports Executed once that objective is itself Completed.
 * Execute only starts the routine; the routine moves the state to InProgress, asks the objective
 * to complete with the given quality, and then polls it.
 */
#include "game/level/actions/complete_player_objective_action.h"

#include "engine/scene/field_codec.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {

void CompletePlayerObjectiveAction::Describe(engine::Type<CompletePlayerObjectiveAction>& type) {
  type.Field("targetObjective", &CompletePlayerObjectiveAction::targetObjective)
      .Field("executionQuality", &CompletePlayerObjectiveAction::executionQuality, "0..1");
}
REGISTER_COMPONENT(CompletePlayerObjectiveAction, StateAction);

void CompletePlayerObjectiveAction::Execute() { StartRoutine(Complete()); }

engine::Routine CompletePlayerObjectiveAction::Complete() {
  ChangeState(State::InProgress);
  // An empty target skips the request, and the wait below then holds until a target is set and
  // Completed.
  if (PlayerObjective* objective = targetObjective.TryGet())
    objective->CompleteObjectiveOverride(executionQuality, false);
  // An objective that can be completed again returns to not started, and this never ends.
  co_await engine::Until(
      [this] { return targetObjective && targetObjective->state == ObjectiveState::Completed; });
  ChangeState(State::Executed);
  co_await engine::NextFrame();
}

}  // namespace game
