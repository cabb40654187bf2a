#include "game/player/flight/player_vehicle_movement.h"

#include "engine/scene/field_codec.h"
#include "game/player/flight/aim_stick.h"

namespace game {

glm::vec3 PlayerVehicleMovement::RestrictedAngles(glm::vec3 e) {
  for (int i = 0; i < 2; ++i) {
    if (e[i] > 60 && e[i] <= 180)
      e[i] = 60;
    else if (e[i] > 180 && e[i] < 300)
      e[i] = 300;
  }
  return e;
}

void PlayerVehicleMovement::PlayerMovementRestrictions() {
  object().SetEulerAngles(RestrictedAngles(object().eulerAngles()));
}

void PlayerVehicleMovement::PhysicsStep() {
  engine::RigidBody* body = m_rigidbody.TryGet();
  if (!body) return;
  const glm::vec2 stick = AimStick::Read();
  pitchInputAmount = stick.y;
  yawInputAmount = stick.x;
  engine::SceneObject& self = object();
  if (yawInputAmount != 0) {
    yawForceDirectionWorld = self.right();
    yawForcePositionLocal = {0, 0, rudderOffset};
    const float a = yawInputAmount * yawFactor;
    if (rudderFactor != 0)
      body->AddForceAtPosition(yawForceDirectionWorld * (a * rudderFactor),
                               self.TransformPoint(yawForcePositionLocal));
    body->AddRelativeTorque(glm::vec3(0, 0, a * -aileronFactor));
  }
  if (pitchInputAmount != 0) {
    pitchForceDirectionWorld = -self.up();
    pitchForcePositionLocal = {0, 0, elevatorOffset};
    body->AddForceAtPosition(pitchForceDirectionWorld * (pitchInputAmount * pitchFactor),
                             self.TransformPoint(pitchForcePositionLocal));
  }
  if (disableEngineThrustAndUseVelocity)
    body->SetVelocity(self.forward() * aircraftVelocity);
  else
    body->AddRelativeForce(glm::vec3(0, 0, engineThrust));
  body->AddForceAtPosition(glm::vec3(yawInputAmount, 0, 0),
                           self.TransformPoint(glm::vec3(0, 0, -rudderOffset)));
  if (restrictMovement) PlayerMovementRestrictions();
}

void PlayerVehicleMovement::Describe(engine::Type<PlayerVehicleMovement>& type) {
  type.Field("restrictMovement", &PlayerVehicleMovement::restrictMovement)
      .Field("aircraftVelocity", &PlayerVehicleMovement::aircraftVelocity)
      .Field("engineThrust", &PlayerVehicleMovement::engineThrust, "newtons")
      .Field("disableEngineThrustAndUseVelocity",
             &PlayerVehicleMovement::disableEngineThrustAndUseVelocity)
      .Field("pitchFactor", &PlayerVehicleMovement::pitchFactor)
      .Field("yawFactor", &PlayerVehicleMovement::yawFactor)
      .Field("horizontalPush", &PlayerVehicleMovement::horizontalPush)
      .Field("aileronFactor", &PlayerVehicleMovement::aileronFactor)
      .Field("rudderFactor", &PlayerVehicleMovement::rudderFactor)
      .Field("elevatorOffset", &PlayerVehicleMovement::elevatorOffset)
      .Field("rudderOffset", &PlayerVehicleMovement::rudderOffset);
}
REGISTER_COMPONENT(PlayerVehicleMovement, QLVehicleController);

}  // namespace game
