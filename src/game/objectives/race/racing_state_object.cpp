/*
 * Waits on a race target from a routine begun at each enable, and advances the state machine above
 * as soon as the target is no longer InProgress.
 */
#include "game/objectives/race/racing_state_object.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/objectives/race/race_objective_target.h"

namespace game {

void RacingStateObject::Describe(engine::Type<RacingStateObject>& type) {
  type.Field("raceObjectiveTarget", &RacingStateObject::raceObjectiveTarget);
}
REGISTER_COMPONENT(RacingStateObject, engine::Component);

void RacingStateObject::OnCreate() {
  engine::SceneObject* above = object().parent();
  // The search begins at the parent, so a root object gets no state machine.
  _targetStateMachine = above ? above->GetComponentInParent<GameObjectStateMachine>() : nullptr;
}

engine::Routine RacingStateObject::Racing() {
  // A target that hasn't started ends the wait too.
  while (raceObjectiveTarget->objectiveTargetState == ObjectiveState::InProgress) {
    co_await engine::NextFrame();
  }
  if (GameObjectStateMachine* machine = _targetStateMachine.TryGet()) machine->ChangeState();
}

}  // namespace game
