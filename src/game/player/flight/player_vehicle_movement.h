#pragma once

// An older aircraft-like flight controller: rudder, aileron and elevator forces at offset
// points of the body, engine thrust, and optionally pitch and heading held within 60 degrees.

#include <glm/glm.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/scene/ref.h"
#include "game/player/flight/ql_vehicle_controller.h"

namespace game {

class PlayerVehicleMovement : public QLVehicleController {
 public:
  bool restrictMovement = false;
  float aircraftVelocity = 0;
  float engineThrust = 0;
  bool disableEngineThrustAndUseVelocity = false;
  float pitchFactor = 0;
  float yawFactor = 0;
  float horizontalPush = 0;
  float aileronFactor = 0;
  float rudderFactor = 0;
  float elevatorOffset = 0;
  float rudderOffset = 0;
  glm::vec3 pitchForceDirectionWorld{0};
  glm::vec3 yawForceDirectionWorld{0};
  glm::vec3 pitchForcePositionLocal{0};
  glm::vec3 yawForcePositionLocal{0};
  engine::Ref<engine::RigidBody> m_rigidbody;

  /// Keeps each of the x and y angles within 60 degrees of zero.
  static glm::vec3 RestrictedAngles(glm::vec3 eulerDegrees);
  void PlayerMovementRestrictions();

  static void Describe(engine::Type<PlayerVehicleMovement>& type);

 protected:
  void OnCreate() override { m_rigidbody = GetComponent<engine::RigidBody>(); }
  void PhysicsStep() override;
};

}  // namespace game
