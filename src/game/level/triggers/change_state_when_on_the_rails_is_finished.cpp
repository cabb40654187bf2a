/*
 * Polls a rails section and, the first time its finished flag is seen set, advances a state
 * machine by one step. Start fills in the references left empty, Update does the polling, and
 * ChangeState latches and acts.
 */
#include "game/level/triggers/change_state_when_on_the_rails_is_finished.h"

#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/rails/on_the_rails_section.h"

namespace game {

void ChangeStateWhenOnTheRailsIsFinished::Describe(
    engine::Type<ChangeStateWhenOnTheRailsIsFinished>& type) {
  type.Field("onTheRailsSection", &ChangeStateWhenOnTheRailsIsFinished::onTheRailsSection,
             "empty: the one on this object")
      .Field("targetStateMachine", &ChangeStateWhenOnTheRailsIsFinished::targetStateMachine,
             "empty: the nearest one");
}
REGISTER_COMPONENT(ChangeStateWhenOnTheRailsIsFinished, engine::Component);

void ChangeStateWhenOnTheRailsIsFinished::Start() {
  if (!onTheRailsSection) onTheRailsSection = GetComponent<OnTheRailsSection>();
  if (!targetStateMachine) targetStateMachine = GetComponentInParent<GameObjectStateMachine>();
}

void ChangeStateWhenOnTheRailsIsFinished::Update() {
  if (!_triggered && onTheRailsSection && onTheRailsSection->onTheRailsFinished) ChangeState();
}

void ChangeStateWhenOnTheRailsIsFinished::ChangeState() {
  // Latched before the machine is looked up, so a missing machine also uses up the single shot.
  // Only Update tests the latch; a direct call to this method steps the machine again.
  _triggered = true;
  if (GameObjectStateMachine* machine = targetStateMachine.TryGet()) machine->ChangeState();
}

}  // namespace game
