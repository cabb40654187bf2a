/*
 * Watches a list of objectives and steps the machine after they have all held the trigger state
 * long enough. Update only looks for the moment to start; the Countdown routine then keeps
 * checking and either fires or gives up. Two flags pass control between them, and enabling clears
 * both.
 */
#include "game/level/triggers/change_state_on_multiple_objectives_changed_state.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/triggers/objective_trigger_helpers.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {

void ChangeStateOnMultipleObjectivesChangedState::Describe(
    engine::Type<ChangeStateOnMultipleObjectivesChangedState>& type) {
  using T = ChangeStateOnMultipleObjectivesChangedState;
  type.Field("triggerState", &T::triggerState)
      .Field("timeRequiredForTriggeredStateToHoldTrue", &T::timeRequiredForTriggeredStateToHoldTrue,
             "game seconds the state must hold")
      .Field("countMulticompleteObjectivesNotStartedAsCompleted",
             &T::countMulticompleteObjectivesNotStartedAsCompleted)
      .Field("playerObjectives", &T::playerObjectives)
      .Field("targetStateMachine", &T::targetStateMachine);
}
REGISTER_COMPONENT(ChangeStateOnMultipleObjectivesChangedState, engine::Component);

// An entry that is empty or whose objective is gone counts as not reached, so it holds back the
// whole list.
bool ChangeStateOnMultipleObjectivesChangedState::AllObjectivesReachedTriggerState() const {
  for (const engine::Ref<PlayerObjective>& objective : playerObjectives)
    if (!objective || !ObjectiveReached(*objective, triggerState,
                                        countMulticompleteObjectivesNotStartedAsCompleted))
      return false;
  return true;
}

void ChangeStateOnMultipleObjectivesChangedState::OnEnable() {
  m_stateChangeExecuted = false;
  // A countdown cut short by leaving the state ended with its object's routines; without this
  // a state entered again would never move on.
  m_countdownInProgress = false;
}

void ChangeStateOnMultipleObjectivesChangedState::Update() {
  if (!m_stateChangeExecuted && !m_countdownInProgress && AllObjectivesReachedTriggerState())
    StartRoutine(Countdown());
}

// With the default 2 seconds and frames of 0.5, remaining runs 2, 1.5, 1, 0.5, 0, and the switch
// comes on the fifth pass, four frames after the start.
engine::Routine ChangeStateOnMultipleObjectivesChangedState::Countdown() {
  m_countdownInProgress = true;
  float remaining = timeRequiredForTriggeredStateToHoldTrue;
  for (;;) {
    // The time is tested before the objectives, so a required time of 0 fires on the first pass.
    if (remaining <= 0) {
      ExecuteStateChange();
      co_return;
    }
    if (!AllObjectivesReachedTriggerState()) {
      // Handing back to Update lets a later hold start a new countdown from the full time.
      m_countdownInProgress = false;
      co_return;
    }
    remaining -= engine::Time::frameTime();
    co_await engine::NextFrame();
  }
}

// After firing, both flags stay set, which keeps Update idle until the next enabling.
void ChangeStateOnMultipleObjectivesChangedState::ExecuteStateChange() {
  m_stateChangeExecuted = true;
  if (GameObjectStateMachine* machine = targetStateMachine.TryGet()) machine->ChangeState();
}

}  // namespace game
