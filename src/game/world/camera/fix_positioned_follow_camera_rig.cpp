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

void FixPositionedFollowCameraRig::PhysicsStep() {
  const engine::SceneObject* target = lookAtObject.TryGet();
  if (!target || !IsCameraActive()) return;
  object().SetPosition(target->TransformPoint(relativePosition));
  if (enableLookAt) object().LookAt(target->position());
}

}  // namespace game
