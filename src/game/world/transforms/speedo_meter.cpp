/*
 * Reports velocity from the rigid body if one was found at creation, else from the change in
 * position between physics steps.
 */
#include "game/world/transforms/speedo_meter.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

void SpeedoMeter::Describe(engine::Type<SpeedoMeter>&) {}
REGISTER_COMPONENT(SpeedoMeter, engine::Component);

void SpeedoMeter::OnCreate() {
  // Starting from the real position keeps the first step from measuring a jump from the origin.
  m_previousPosition = object().position();
  m_rigidbody = GetComponent<engine::RigidBody>();
}

void SpeedoMeter::PhysicsStep() {
  if (m_rigidbody) return;
  m_vectorVelocity = object().position() - m_previousPosition;
  m_previousPosition = object().position();
}

glm::vec3 SpeedoMeter::GetVelocityVector() const {
  if (const engine::RigidBody* body = m_rigidbody.TryGet()) return body->velocity();
  // Half a unit moved in a step of 0.02 seconds reads as 25 units per second.
  return m_vectorVelocity / engine::Time::physicsStepTime();
}

}  // namespace game
