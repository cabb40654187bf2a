/*
 * Each physics step scales the aim stick into pitch and yaw amounts and turns them into forces on
 * the rigid body, sideways and vertical along the world axes, with the speed input as thrust along
 * the body's own axis.
 */
#include "game/player/flight/player_direct_movement_script.h"

#include "engine/scene/field_codec.h"
#include "game/player/flight/aim_stick.h"

namespace game {

void PlayerDirectMovementScript::PhysicsStep() {
  engine::RigidBody* body = m_rigidbody.TryGet();
  if (!body) return;
  const glm::vec2 stick = AimStick::Read();
  pitchInputAmount = inputSensivity() * stick.y;
  yawInputAmount = inputSensivity() * stick.x;
  body->AddForce(glm::vec3(steeringFactor * yawInputAmount, 0, 0));
  const float height = object().position().y;
  // Only a push further out of the band is dropped: at height 80 with a limit of 75 an upward
  // stick adds nothing, while a downward one still brings the vehicle back.
  if ((pitchInputAmount > 0 && height < maxAltitude) ||
      (pitchInputAmount < 0 && height > -maxAltitude))
    body->AddForce(glm::vec3(0, steeringFactor * pitchInputAmount, 0));
  body->AddRelativeForce(glm::vec3(0, 0, engineThrust * inputVelocity));
}

void PlayerDirectMovementScript::Describe(engine::Type<PlayerDirectMovementScript>& type) {
  type.Field("scaleFactor", &PlayerDirectMovementScript::scaleFactor)
      .Field("engineThrust", &PlayerDirectMovementScript::engineThrust, "newtons")
      .Field("steeringThreshold", &PlayerDirectMovementScript::steeringThreshold)
      .Field("steeringFactor", &PlayerDirectMovementScript::steeringFactor, "newtons")
      .Field("maxAltitude", &PlayerDirectMovementScript::maxAltitude);
}
REGISTER_COMPONENT(PlayerDirectMovementScript, QLVehicleController);

}  // namespace game
