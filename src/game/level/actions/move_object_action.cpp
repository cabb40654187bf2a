/*
 * Sets the target's world position and rotation in one call and completes immediately.
 */
#include "game/level/actions/move_object_action.h"

#include "engine/scene/field_codec.h"

namespace game {

void MoveObjectAction::Describe(engine::Type<MoveObjectAction>& type) {
  type.Field("targetTransform", &MoveObjectAction::targetTransform, "the object to move")
      .Field("position", &MoveObjectAction::position, "world position")
      .Field("eulerAngles", &MoveObjectAction::eulerAngles, "world rotation, degrees");
}
REGISTER_COMPONENT(MoveObjectAction, StateAction);

void MoveObjectAction::Execute() {
  ChangeState(State::InProgress);
  // A missing target is skipped, and the action still reaches Executed, so its state is not held
  // up.
  if (engine::SceneObject* target = targetTransform.TryGet()) {
    target->SetPosition(position);
    target->SetEulerAngles(eulerAngles);
    // Has to follow both setters, so that the pose being snapped is the new one.
    target->SnapPose();  // a jump, not a motion to draw
  }
  ChangeState(State::Executed);
}

}  // namespace game
