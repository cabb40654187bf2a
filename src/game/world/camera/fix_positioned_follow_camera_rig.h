#pragma once

// A camera rig held at a fixed offset in a target's own frame and turned to look at it: the
// intro and event camera of attack waves and cut-scenes. Whoever uses it sets `lookAtObject`
// and switches the rig on; it follows only while its camera is on, and takes its place as soon as
// that camera is switched on, so that the shot's first picture is drawn from there.

#include <glm/glm.hpp>

#include "game/world/camera/camera_rig.h"

namespace game {

class FixPositionedFollowCameraRig : public CameraRig {
 public:
  glm::vec3 relativePosition{0};  ///< In the target's local frame.
  bool enableLookAt = true;
  engine::Ref<engine::SceneObject> lookAtObject;

  static void Describe(engine::Type<FixPositionedFollowCameraRig>& type);

 protected:
  void PhysicsStep() override;
  void OnCameraSwitchedOn() override;

 private:
  void HoldOnTarget();
};

}  // namespace game
