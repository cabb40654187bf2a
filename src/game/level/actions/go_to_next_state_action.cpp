/*
 * Steps the referenced state machine and reports Executed in the same call, also when no machine
 * is set; the step comes first, so it precedes this action's ready event.
 */
#include "game/level/actions/go_to_next_state_action.h"

#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"

namespace game {

void GoToNextStateAction::Describe(engine::Type<GoToNextStateAction>& type) {
  type.Field("targetStateMachine", &GoToNextStateAction::targetStateMachine,
             "the machine to step; never the one of its own state");
}
REGISTER_COMPONENT(GoToNextStateAction, StateAction);

void GoToNextStateAction::Execute() {
  if (targetStateMachine) targetStateMachine->ChangeState();
  ChangeState(State::Executed);
}

}  // namespace game
