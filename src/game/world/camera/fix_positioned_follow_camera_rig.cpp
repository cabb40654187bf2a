#include "game/world/camera/fix_positioned_follow_camera_rig.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"

namespace game {

void FixPositionedFollowCameraRig::Describe(engine::Type<FixPositionedFollowCameraRig>& type) {
  type.Field("relativePosition", &FixPositionedFollowCameraRig::relativePosition)
      .Field("enableLookAt", &FixPositionedFollowCameraRig::enableLookAt)
      .Field("lookAtObject", &FixPositionedFollowCameraRig::lookAtObject);
}
REGISTER_COMPONENT(FixPositionedFollowCameraRig, CameraRig);

void FixPositionedFollowCameraRig::PhysicsStep() { HoldOnTarget(); }

// Switched on between physics steps (a shot begins in an update or a routine), the rig would
// stand where it last stood until the next step: the world's origin, or the last shot's place.
void FixPositionedFollowCameraRig::OnCameraSwitchedOn() { HoldOnTarget(); }

void FixPositionedFollowCameraRig::HoldOnTarget() {
  const engine::SceneObject* target = lookAtObject.TryGet();
  if (!target || !IsCameraActive()) return;
  object().SetPosition(target->TransformPoint(relativePosition));
  if (enableLookAt) object().LookAt(target->position());
}

}  // namespace game
