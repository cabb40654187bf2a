#pragma once

// The in-game follow camera on the player's camera object: it follows the current helicopter
// and takes over again where a camera path hands the shot back.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/ref.h"
#include "game/world/camera/camera_rig.h"

namespace game {

class FollowCameraScript : public CameraRig {
 public:
  engine::Ref<engine::SceneObject> objectToFollow;
  /// While set, the rig follows the vehicle even when the player does not control it.
  bool forceUpdate = false;

  void ResetCameraRig(bool resetMovement, bool resetPosition, bool resetRotation);
  void MoveCameraToPosition(glm::vec3 position, glm::quat rotation, glm::vec3 velocity);
  /// An external velocity that the rig blends out over `duration` seconds.
  void AddExternalMovement(glm::vec3 velocity, float duration);
};

}  // namespace game
