/*
 * On enabling, takes the path animator on the same object and starts a routine that plays it once
 * the master is seen playing.
 */
#include "game/world/paths/slave_camera_path.h"

#include "engine/animation/path_animator.h"
#include "engine/scene/field_codec.h"

namespace game {

void SlaveCameraPath::Describe(engine::Type<SlaveCameraPath>& type) {
  type.Field("masterCameraPathAnimator", &SlaveCameraPath::masterCameraPathAnimator);
}
REGISTER_COMPONENT(SlaveCameraPath, engine::Component);

void SlaveCameraPath::OnEnable() {
  m_cameraPathAnimator = GetComponent<engine::PathAnimator>();
  StartRoutine(WaitForMaster());
}

engine::Routine SlaveCameraPath::WaitForMaster() {
  // An empty master counts as not playing, so the wait goes on. The reference is read at each
  // test, so a master assigned later is still noticed.
  co_await engine::Until([this] {
    const engine::PathAnimator* master = masterCameraPathAnimator.TryGet();
    return master && master->playing();
  });
  if (engine::PathAnimator* own = m_cameraPathAnimator.TryGet()) own->Play();
}

}  // namespace game
