#include "game/level/actions/state_action.h"

#include "engine/scene/field_codec.h"

namespace game {

void StateAction::Describe(engine::Type<StateAction>& type) {
  type.Field("repeatable", &StateAction::repeatable,
             "reset at every entry of its state, even after it has run")
      .Operation("Execute", &StateAction::Execute);
}
REGISTER_COMPONENT(StateAction, engine::Component);

void StateAction::ChangeState(State newState) {
  state = newState;
  OnStateChange.Raise(*this);
  // A handler may have changed the status; read it again each time.
  if (state == stateChangeRequirement) OnReadyForStateChange.Raise(*this);
  if (state == State::Executed) m_previouslyExecuted = true;
}

}  // namespace game
