/*
 * Moves its object forward by currentVelocity in each physics step, while at most one ramp routine
 * changes that velocity frame by frame. SetThrottleLevel and SetTargetVelocity both go through
 * ChangeVelocity, which stops a running ramp before it chooses between Brake and Accelerate.
 */
#include "game/world/navigation/simple_propulsion.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

void SimplePropulsion::Describe(engine::Type<SimplePropulsion>& type) {
  type.Field("currentVelocity", &SimplePropulsion::currentVelocity, "units per second")
      .Field("maxVelocity", &SimplePropulsion::maxVelocity, "units per second")
      .Field("acceleration", &SimplePropulsion::acceleration, "units per second squared")
      .Field("breakFactor", &SimplePropulsion::breakFactor, "braking over accelerating")
      .Operation("SetThrottleLevel", &SimplePropulsion::SetThrottleLevel)
      .Operation("SetTargetVelocity", &SimplePropulsion::SetTargetVelocity);
}
REGISTER_COMPONENT(SimplePropulsion, engine::Component);

void SimplePropulsion::OnCreate() { m_rigidbody = GetComponent<engine::RigidBody>(); }

void SimplePropulsion::OnEnable() {
  // The object is moved by translation in PhysicsStep, so the body is made kinematic to keep
  // forces from moving it as well.
  if (engine::RigidBody* body = m_rigidbody.TryGet()) body->isKinematic = true;
}

void SimplePropulsion::PhysicsStep() {
  // At 20 units per second and a step of 0.02 seconds this is 0.4 units.
  o_movementThisFrame = object().forward() * currentVelocity * engine::Time::physicsStepTime();
  object().Translate(o_movementThisFrame, true);
}

float SimplePropulsion::CurrentThrottleLevel() const {
  return maxVelocity != 0 ? currentVelocity / maxVelocity : 0.0f;
}

void SimplePropulsion::SetThrottleLevel(float level) { ChangeVelocity(maxVelocity * level); }

void SimplePropulsion::SetTargetVelocity(float velocity) { ChangeVelocity(velocity); }

void SimplePropulsion::ChangeVelocity(float target) {
  if (!object().active()) return;
  if (m_velocityChangeInProgress) {
    // A stopped routine never reaches its own last line, so the flag is cleared by hand. Stopping
    // it keeps two ramps from pulling the velocity towards different targets.
    m_velocityChangeInProgress = false;
    StopAllRoutines();
  }
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With a
  // maximum of 40, a request for 55 becomes 40 and one for -5 becomes 0.
  target = std::clamp(target, 0.0f, std::max(maxVelocity, 0.0f));
  // The first test also brakes a ship whose maximum was lowered beneath its present speed. A
  // target equal to the current velocity starts no ramp, and the speed holds.
  if (currentVelocity > maxVelocity || target < currentVelocity) {
    StartRoutine(Brake(target));
  } else if (currentVelocity < maxVelocity && target > currentVelocity) {
    StartRoutine(Accelerate(target));
  }
}

// No final clamp: the last step may overshoot the target by up to one frame's worth.
engine::Routine SimplePropulsion::Accelerate(float target) {
  m_velocityChangeInProgress = true;
  while (currentVelocity < target) {
    currentVelocity += acceleration * engine::Time::frameTime();
    co_await engine::NextFrame();
  }
  m_velocityChangeInProgress = false;
}

engine::Routine SimplePropulsion::Brake(float target) {
  m_velocityChangeInProgress = true;
  while (currentVelocity > target + acceleration * engine::Time::frameTime()) {
    currentVelocity -= breakFactor * acceleration * engine::Time::frameTime();
    co_await engine::NextFrame();
  }
  // Lands exactly on the target. WaypointAI compares the throttle with 0 to see whether the ship
  // has stopped, so a remainder here would keep it asking.
  currentVelocity = target;
  m_velocityChangeInProgress = false;
}

}  // namespace game
