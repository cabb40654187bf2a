/*
 * Measures the angle between the object's forward direction and the horizontal plane in the late
 * update, and re-aims the object only when that angle is past the limit.
 */
#include "game/player/effects/rotation_constraint.h"

#include "engine/scene/field_codec.h"
#include "game/core/helpers/math3d.h"

namespace game {

void RotationConstraint::LateUpdate() {
  const glm::vec3 forward = object().forward();
  _currentClimbAngle = glm::degrees(Math3d::AngleVectorPlane(forward, glm::vec3(0, 1, 0)));
  // The excess keeps its sign: with a limit of 70, an angle of 80 gives 10 and -80 gives -10.
  // Within the limit deltaAngle keeps its last value.
  if (_currentClimbAngle > maxClimbAngle)
    deltaAngle = _currentClimbAngle - maxClimbAngle;
  else if (_currentClimbAngle < -maxClimbAngle)
    deltaAngle = _currentClimbAngle + maxClimbAngle;
  else
    return;
  const glm::quat turn = glm::angleAxis(glm::radians(deltaAngle), glm::vec3(1, 0, 0));
  object().LookAt(object().position() + turn * forward);
}

void RotationConstraint::Describe(engine::Type<RotationConstraint>& type) {
  type.Field("maxClimbAngle", &RotationConstraint::maxClimbAngle);
}
REGISTER_COMPONENT(RotationConstraint, engine::Component);

}  // namespace game
