/*
 * Shifts one object along a fixed direction, in its local space or the world's. OnEnable resolves
 * which object that is, falling back to its own when the mount or camera is missing, and takes one
 * step at once; later steps wait for the rig to be ready.
 */
#include "game/world/camera/simple_camera_rig_move.h"

#include "engine/math/vectors.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/world/camera/camera_rig.h"

namespace game {

void SimpleCameraRigMove::Describe(engine::Type<SimpleCameraRigMove>& type) {
  type.Field("moveTarget", &SimpleCameraRigMove::moveTarget);
}
REGISTER_COMPONENT(SimpleCameraRigMove, SimpleMove);

void SimpleCameraRigMove::OnEnable() {
  cameraRig = GetComponent<CameraRig>();
  m_targetTransform = &object();
  if (const CameraRig* rig = cameraRig.TryGet()) {
    if (moveTarget == MoveTarget::Mount && rig->mount) m_targetTransform = rig->mount;
    if (moveTarget == MoveTarget::CameraOnly && rig->camera)
      m_targetTransform = &rig->camera->object();
  }
  Move();
}

void SimpleCameraRigMove::PhysicsStep() {
  const CameraRig* rig = cameraRig.TryGet();
  if (rig && rig->isReady) Move();
}

void SimpleCameraRigMove::Move() {
  engine::SceneObject* target = m_targetTransform.TryGet();
  // Speed alone sets the pace, whatever the length of direction: (0, 0, 2) at speed 5 moves 0.1 in
  // a 0.02 s step. A zero direction moves nothing.
  const glm::vec3 unit = engine::Normalized(direction);
  if (!target || unit == glm::vec3(0)) return;
  const glm::vec3 step = unit * speed * engine::Time::physicsStepTime();
  if (mode == Mode::LocalSpace)
    target->SetLocalPosition(target->localPosition() + step);
  else
    target->SetPosition(target->position() + step);
}

}  // namespace game
