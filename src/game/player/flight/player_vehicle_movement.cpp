/*
 * Flies the body by forces: reads the raw stick, lets `ApplyAircraftForces` apply rudder, aileron,
 * elevator and thrust, then adds a sideways push of its own. The angle limit, if enabled, comes
 * last and rewrites the rotation directly.
 */
#include "game/player/flight/player_vehicle_movement.h"

#include "engine/scene/field_codec.h"
#include "game/player/flight/aim_stick.h"

namespace game {

// Expects angles in 0..360, where 300 stands for -60: 75 becomes 60, 200 becomes 300 and 350
// stays. The split at 180 picks the nearer limit. Roll (z) is not limited.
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
  ApplyAircraftForces(*this, self, *body);
  // Acts along the world x axis with the plain yaw amount, at the point opposite to the one where
  // the rudder force is applied.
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
