/*
 * Evaluates a condition once on enabling and leaves the resulting machine change to the end of the
 * frame. Each derived chooser works out its own bool in OnEnable and hands it to Choose, which
 * picks one branch and starts ChangeAtEndOfFrame with that branch's name and machine. Choose
 * clears _stateChangeExecuted and the routine sets it on resuming.
 */
#include "game/level/triggers/choose_state_based_on_objective_state.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/player/player_script.h"

namespace game {

void ChooseStateBase::Describe(engine::Type<ChooseStateBase>& type) {
  type.Field("newStateIfTrue", &ChooseStateBase::newStateIfTrue, "empty: the next state")
      .Field("targetStateMachineForTrue", &ChooseStateBase::targetStateMachineForTrue)
      .Field("newStateIfFalse", &ChooseStateBase::newStateIfFalse, "empty: the next state")
      .Field("targetStateMachineForFalse", &ChooseStateBase::targetStateMachineForFalse);
}
REGISTER_COMPONENT(ChooseStateBase, engine::Component);

void ChooseStateBase::Choose(bool condition) {
  _stateChangeExecuted = false;
  if (condition)
    StartRoutine(ChangeAtEndOfFrame(newStateIfTrue, targetStateMachineForTrue));
  else
    StartRoutine(ChangeAtEndOfFrame(newStateIfFalse, targetStateMachineForFalse));
}

// Both arguments are held by value in the coroutine, so a pending change keeps the name and
// machine picked in Choose even if the fields are edited before the frame ends.
engine::Routine ChooseStateBase::ChangeAtEndOfFrame(std::string name,
                                                    engine::Ref<GameObjectStateMachine> machine) {
  co_await engine::EndOfFrame();
  // Set before the machine is tested, so it also reads true when there was no machine to change.
  _stateChangeExecuted = true;
  if (!machine) {
    MissingMachine();
    co_return;
  }
  if (name.empty())
    machine->ChangeState();
  else
    machine->ChangeState(name);
}

void ChooseStateBasedOnObjectiveState::Describe(
    engine::Type<ChooseStateBasedOnObjectiveState>& type) {
  type.Field("triggerState", &ChooseStateBasedOnObjectiveState::triggerState)
      .Field("playerObjective", &ChooseStateBasedOnObjectiveState::playerObjective);
}
REGISTER_COMPONENT(ChooseStateBasedOnObjectiveState, ChooseStateBase);

void ChooseStateBasedOnObjectiveState::OnEnable() {
  // A missing objective counts as a false condition: the false branch runs, rather than nothing.
  Choose(playerObjective && playerObjective->state == triggerState);
}

void ChooseStateBasedOnPlayerVehicleState::Describe(
    engine::Type<ChooseStateBasedOnPlayerVehicleState>& type) {
  type.Field("triggerState", &ChooseStateBasedOnPlayerVehicleState::triggerState);
}
REGISTER_COMPONENT(ChooseStateBasedOnPlayerVehicleState, ChooseStateBase);

void ChooseStateBasedOnPlayerVehicleState::OnEnable() {
  // Fetched anew on each enabling, replacing whatever the reference held; with no current
  // helicopter the false branch is taken.
  playerVehicle = PlayerScript::CurrentPlayerVehicle();
  Choose(playerVehicle && playerVehicle->vehicleState == triggerState);
}

void ChooseStateBasedOnPlayerVehicleState::MissingMachine() const {
  engine::log::Warning(
      "ChooseStateBasedOnPlayerVehicleState: Can't change state as teh targetstatemachine is "
      "null");
}

}  // namespace game
