/*
 * Circles an object round a centre by turning its offset from that centre a little in each physics
 * step. OnEnable chooses the object, the rig's own or its camera's, so a later change of
 * moveTarget waits for the next enabling. Nothing moves until the rig is ready and a centre is
 * set.
 */
#include "game/world/camera/simple_camera_rig_circular_move.h"

#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/world/camera/camera_rig.h"

namespace game {

void SimpleCameraRigCircularMove::Describe(engine::Type<SimpleCameraRigCircularMove>& type) {
  using C = SimpleCameraRigCircularMove;
  type.Field("startOnEnable", &C::startOnEnable)
      .Field("lookAtCenter", &C::lookAtCenter)
      .Field("disableLookAt", &C::disableLookAt)
      .Field("moveTarget", &C::moveTarget)
      .Operation("Stop", &C::Stop)
      .Operation("Start", &C::Begin);
}
REGISTER_COMPONENT(SimpleCameraRigCircularMove, SimpleMove);

void SimpleCameraRigCircularMove::OnEnable() {
  cameraRig = GetComponent<CameraRig>();
  _targetTransform = &object();
  const CameraRig* rig = cameraRig.TryGet();
  if (rig && moveTarget == MoveTarget::CameraOnly && rig->camera)
    _targetTransform = &rig->camera->object();
}

void SimpleCameraRigCircularMove::PhysicsStep() {
  const CameraRig* rig = cameraRig.TryGet();
  engine::SceneObject* target = _targetTransform.TryGet();
  const engine::SceneObject* center = lookAtCenter.TryGet();
  if (!rig || !rig->isReady || !target || !center) return;
  const glm::vec3 axis =
      mode == Mode::LocalSpace ? target->TransformDirection(direction) : direction;
  // The angle grows with step time: direction (0, 1, 0), speed 10 and a 0.02 s step give 0.2 about
  // y. Rotating the offset, not the position, keeps the distance to the pivot.
  const glm::quat turn = engine::FromEuler(axis * speed * engine::Time::physicsStepTime());
  const glm::vec3 pivot = center->position();
  target->SetPosition(pivot + turn * (target->position() - pivot));
  if (!disableLookAt) target->LookAt(pivot);
}

}  // namespace game
