#pragma once

// An older flight controller that pushes the vehicle with world-space forces straight from the
// aim stick, within an altitude band, and forward by the speed input.

#include "engine/physics/rigid_body.h"
#include "engine/scene/ref.h"
#include "game/player/flight/ql_vehicle_controller.h"

namespace game {

class PlayerDirectMovementScript : public QLVehicleController {
 public:
  float scaleFactor = 0;
  float engineThrust = 0;
  float steeringThreshold = 0;
  float steeringFactor = 0;
  float maxAltitude = 75;
  engine::Ref<engine::RigidBody> m_rigidbody;

  static void Describe(engine::Type<PlayerDirectMovementScript>& type);

 protected:
  void OnCreate() override { m_rigidbody = GetComponent<engine::RigidBody>(); }
  void PhysicsStep() override;
};

}  // namespace game
