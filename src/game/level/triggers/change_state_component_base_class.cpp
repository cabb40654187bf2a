/*
 * Holds what the level triggers share: the authored fields, the fallback search for a state
 * machine and the switch itself. A derived trigger decides when to switch and calls in here to do
 * it.
 */
#include "game/level/triggers/change_state_component_base_class.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/state_machine/game_object_state_machine.h"

namespace game {

void ChangeStateComponentBaseClass::Describe(engine::Type<ChangeStateComponentBaseClass>& type) {
  type.Field("targetStateMachine", &ChangeStateComponentBaseClass::targetStateMachine,
             "the machine to switch")
      .Field("newStateName", &ChangeStateComponentBaseClass::newStateName,
             "the state to change to; empty: the next of the sequence")
      .Field("newStateGameObject", &ChangeStateComponentBaseClass::newStateGameObject,
             "the state object to change to (timer only)");
}
REGISTER_COMPONENT(ChangeStateComponentBaseClass, engine::Component);

// An authored machine wins, and one found here is stored, so a later enabling keeps it. The search
// looks at the direct parent only and goes no further up.
void ChangeStateComponentBaseClass::FindMachineOnParent() {
  if (!targetStateMachine && object().parent())
    targetStateMachine = object().parent()->GetComponent<GameObjectStateMachine>();
  if (!targetStateMachine) LogMissingMachine();
}

void ChangeStateComponentBaseClass::LogMissingMachine() const {
  engine::log::Error("{} targetStateMachine is null", object().name());
}

void ChangeStateComponentBaseClass::ChangeByNameOrStep() {
  // Without a machine the trigger does nothing, so callers need no check of their own.
  if (!targetStateMachine) return;
  if (!newStateName.empty())
    targetStateMachine->ChangeState(newStateName);
  else
    targetStateMachine->ChangeState();
}

}  // namespace game
