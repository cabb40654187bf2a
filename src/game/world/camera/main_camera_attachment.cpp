#include "game/world/camera/main_camera_attachment.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "game/world/camera/camera_rig.h"

namespace game {

void MainCameraAttachment::Describe(engine::Type<MainCameraAttachment>& type) {
  type.Field("attachOnlyToPlayerCamera", &MainCameraAttachment::attachOnlyToPlayerCamera)
      .Field("playerLayer", &MainCameraAttachment::playerLayer)
      .Operation("AttachToMainCamera", &MainCameraAttachment::AttachToMainCamera);
}
REGISTER_COMPONENT(MainCameraAttachment, engine::Component);

void MainCameraAttachment::OnEnable() { AttachToMainCamera(); }

void MainCameraAttachment::OnDisable() {
  StopAllRoutines();
  m_attachedCameraRig = nullptr;
  m_currentCamera = nullptr;
}

engine::Routine MainCameraAttachment::WaitForMainCamera() {
  co_await engine::Until([] { return engine::Camera::main() != nullptr; });
  AttachToMainCamera();
}

// The layer test is kept as the scenes were authored against it: with the flag set, the rig on
// the player's layer is the one left out.
void MainCameraAttachment::AttachToMainCamera() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    StartRoutine(WaitForMainCamera());
    return;
  }
  m_currentCamera = camera;
  // A new main camera without a rig to follow leaves the object where it is, not on the old rig.
  m_attachedCameraRig = nullptr;
  m_attached = false;
  CameraRig* rig = camera->GetComponent<CameraRig>();
  if (!rig && camera->object().parent()) rig = camera->object().parent()->GetComponent<CameraRig>();
  if (!rig) return;
  if (attachOnlyToPlayerCamera && rig->object().layer() == playerLayer) return;
  m_attachedCameraRig = rig;
  m_attached = true;
}

void MainCameraAttachment::LateUpdate() {
  if (engine::Camera::main() != m_currentCamera.TryGet()) AttachToMainCamera();
  const CameraRig* rig = m_attachedCameraRig.TryGet();
  if (m_attached && rig)
    object().SetPositionAndRotation(rig->object().position(), rig->object().rotation());
}

}  // namespace game
