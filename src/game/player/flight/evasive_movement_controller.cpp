/*
 * Turns the two stick values into forces on the owner's rigid body, along the vehicle's own axes.
 * UpdateEvasiveMovement stores the values and runs the method for the current `evasiveMode`; the
 * helicopter mode can push both ways, while the two airplane modes only push sideways. SetOwner
 * has to come first, because without a body and a placement no force is applied.
 */
#include "game/player/flight/evasive_movement_controller.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

// The body is looked up only here, so one added to the owner later is not noticed until this is
// called again. A null owner clears all three references.
void EvasiveMovementController::SetOwner(engine::SceneObject* owner) {
  m_owner = owner;
  m_ownerTransform = owner;
  m_ownerRigidbody = owner ? owner->GetComponent<engine::RigidBody>() : nullptr;
}

void EvasiveMovementController::UpdateEvasiveMovement(float h, float v) {
  // Stored before the switch, because the mode methods take no arguments and read these fields.
  m_horizontalInputAmount = h;
  m_verticalInputAmount = v;
  switch (evasiveMode) {
    case EvasiveModes::Helicopter:
      EvasiveModeHelicopter();
      break;
    case EvasiveModes::Airplane:
      EvasiveModeAirplane();
      break;
    case EvasiveModes::AirplaneAccelerometer:
      EvasiveModeAirplaneAccelerometer();
      break;
  }
}

void EvasiveMovementController::PushSideways() {
  engine::RigidBody* body = m_ownerRigidbody.TryGet();
  engine::SceneObject* vehicle = m_ownerTransform.TryGet();
  // The input must exceed the threshold, not just reach it. With a threshold of 0.2 and a factor
  // of 200, an input of 0.5 gives a force of 100 and 0.2 gives none.
  if (!body || !vehicle || std::fabs(m_horizontalInputAmount) <= inputThreshold) return;
  body->AddForce(vehicle->right() * (m_horizontalInputAmount * evasiveMovementFactor));
}

void EvasiveMovementController::EvasiveModeHelicopter() {
  if (mode != Mode::AltitudeOnly) PushSideways();
  if (mode == Mode::SideWaysOnly) return;
  engine::RigidBody* body = m_ownerRigidbody.TryGet();
  engine::SceneObject* vehicle = m_ownerTransform.TryGet();
  if (!body || !vehicle) return;
  // Vertical pushes get about a third of the sideways strength: a factor of 200 and an input of
  // 0.5 give 33.
  if (std::fabs(m_verticalInputAmount) > inputThreshold &&
      ValidateVerticalInputAgainstAltitudeLimits(m_verticalInputAmount))
    body->AddForce(vehicle->up() * (evasiveMovementFactor * 0.33f * m_verticalInputAmount));
}

void EvasiveMovementController::EvasiveModeAirplane() { PushSideways(); }

void EvasiveMovementController::EvasiveModeAirplaneAccelerometer() { PushSideways(); }

bool EvasiveMovementController::ValidateVerticalInputAgainstAltitudeLimits(float) const {
  const engine::SceneObject* vehicle = m_ownerTransform.TryGet();
  if (!vehicle) return false;
  const float y = vehicle->position().y;
  // Both limits are exclusive, so a vehicle exactly at `minAltitude` may only push upwards.
  if (y > minAltitude && y < maxAltitude) return true;
  return y <= minAltitude && m_verticalInputAmount > 0;
}

void EvasiveMovementController::Describe(engine::Type<EvasiveMovementController>& type) {
  type.Field("evasiveMode", &EvasiveMovementController::evasiveMode)
      .Field("inputThreshold", &EvasiveMovementController::inputThreshold)
      .Field("evasiveMovementFactor", &EvasiveMovementController::evasiveMovementFactor,
             "newtons per unit of input")
      .Field("minAltitude", &EvasiveMovementController::minAltitude)
      .Field("maxAltitude", &EvasiveMovementController::maxAltitude)
      .Field("mode", &EvasiveMovementController::mode);
}
REGISTER_RECORD(EvasiveMovementController);

}  // namespace game
