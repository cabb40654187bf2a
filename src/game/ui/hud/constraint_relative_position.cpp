/*
 * Recomputes the object's local position from the target at each Update; without a target the
 * object stays where it is.
 */
#include "game/ui/hud/constraint_relative_position.h"

#include "engine/scene/field_codec.h"

namespace game {

void ConstraintRelativePosition::Describe(engine::Type<ConstraintRelativePosition>& type) {
  type.Field("constraintTarget", &ConstraintRelativePosition::constraintTarget)
      .Field("distance", &ConstraintRelativePosition::distance, "along the target's down axis");
}
REGISTER_COMPONENT(ConstraintRelativePosition, engine::Component);

void ConstraintRelativePosition::Update() {
  engine::SceneObject* target = constraintTarget.TryGet();
  if (!target) return;
  glm::vec3 direction = target->TransformDirection(-target->up());
  // Both positions are local, so they name the same place only when the two objects share a parent
  // frame.
  object().SetLocalPosition(target->localPosition() + distance * direction);
}

}  // namespace game
