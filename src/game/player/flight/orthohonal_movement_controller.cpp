/*
 * Turns stick values into sideways and vertical forces on the owner's rigid body, each allowed by
 * `mode` and by a dead zone, and does nothing without an owner or a body.
 */
#include "game/player/flight/orthohonal_movement_controller.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

void OrthohonalMovementController::UpdateOrthogonalMovement(float h, float v) {
  debug_currentYawInput = h;
  debug_currentPitchInput = v;
  engine::SceneObject* vehicle = owner.TryGet();
  if (!vehicle) return;
  // The body is looked up on first use and then kept, so pointing `owner` at another vehicle also
  // requires clearing `ownerRigidBody`.
  if (!ownerRigidBody) ownerRigidBody = vehicle->GetComponent<engine::RigidBody>();
  engine::RigidBody* body = ownerRigidBody.TryGet();
  if (!body) return;
  if (mode != Mode::AltitudeOnly && std::fabs(h) > steeringThreshold)
    body->AddForce(vehicle->right() * (orthogonalMovementFactor * h));
  // Above `maxAltitude` vertical input is ignored in both directions; exactly at it, pushes still
  // work.
  if (mode != Mode::SideWaysOnly && std::fabs(v) > steeringThreshold &&
      vehicle->position().y <= maxAltitude)
    body->AddForce(vehicle->up() * (orthogonalMovementFactor * v));
}

void OrthohonalMovementController::Describe(engine::Type<OrthohonalMovementController>& type) {
  type.Field("mode", &OrthohonalMovementController::mode)
      .Field("steeringThreshold", &OrthohonalMovementController::steeringThreshold)
      .Field("orthogonalMovementFactor", &OrthohonalMovementController::orthogonalMovementFactor,
             "newtons per unit of input")
      .Field("orthogonalMovementInterpolation",
             &OrthohonalMovementController::orthogonalMovementInterpolation)
      .Field("maxAltitude", &OrthohonalMovementController::maxAltitude)
      .Field("minAltitude", &OrthohonalMovementController::minAltitude);
}
REGISTER_RECORD(OrthohonalMovementController);

}  // namespace game
