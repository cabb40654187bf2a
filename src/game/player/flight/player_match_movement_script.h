#pragma once

// Makes its object follow the object named "PlayerVehicle" at an offset, like a chase camera:
// at once or smoothed, in position and rotation.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/ref.h"
#include "game/player/flight/ql_vehicle_controller.h"

namespace game {

class PlayerMatchMovementScript : public QLVehicleController {
 public:
  engine::Ref<engine::SceneObject> objectToFollow;
  engine::Ref<engine::SceneObject> objectToFollowTransform;
  bool lockGameObjectPosition = false;
  bool lockGameObjectRotation = false;
  glm::vec3 cameraOffsetPosition{0, 0, 7};
  glm::vec3 cameraLookAtOffsetPosition{0};
  float distanceInterpolation = 1;
  float rotationInterpolation = 1;
  float rotationDifferenceDegrees = 0;
  glm::vec3 cameraTargetPosition{0};
  glm::quat cameraTargetRotation{1, 0, 0, 0};

  static void Describe(engine::Type<PlayerMatchMovementScript>& type);

 protected:
  void Start() override;
  void PhysicsStep() override;
};

}  // namespace game
