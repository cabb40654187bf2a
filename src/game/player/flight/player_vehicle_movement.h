#pragma once

// An older aircraft-like flight controller: rudder, aileron and elevator forces at offset
// points of the body, engine thrust, and optionally pitch and heading held within 60 degrees.

#include <glm/glm.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "game/player/flight/ql_vehicle_controller.h"

namespace game {

/// The aircraft force model, for any `Model` with the fields of `PlayerVehicleMovement` by name
/// and its own pitch and yaw amounts: rudder and aileron for yaw, the elevator for pitch, then
/// engine thrust or a held speed. The rudder's sideways push and the angle limits are the
/// caller's, as not every aircraft has them.
template <class Model>
void ApplyAircraftForces(Model& model, engine::SceneObject& self, engine::RigidBody& body) {
  if (model.yawInputAmount != 0) {
    model.yawForceDirectionWorld = self.right();
    model.yawForcePositionLocal = {0, 0, model.rudderOffset};
    const float a = model.yawInputAmount * model.yawFactor;
    if (model.rudderFactor != 0)
      body.AddForceAtPosition(model.yawForceDirectionWorld * (a * model.rudderFactor),
                              self.TransformPoint(model.yawForcePositionLocal));
    body.AddRelativeTorque(glm::vec3(0, 0, a * -model.aileronFactor));
  }
  if (model.pitchInputAmount != 0) {
    model.pitchForceDirectionWorld = -self.up();
    model.pitchForcePositionLocal = {0, 0, model.elevatorOffset};
    body.AddForceAtPosition(
        model.pitchForceDirectionWorld * (model.pitchInputAmount * model.pitchFactor),
        self.TransformPoint(model.pitchForcePositionLocal));
  }
  if (model.disableEngineThrustAndUseVelocity)
    body.SetVelocity(self.forward() * model.aircraftVelocity);
  else
    body.AddRelativeForce(glm::vec3(0, 0, model.engineThrust));
}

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
