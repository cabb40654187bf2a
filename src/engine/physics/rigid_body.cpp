/*
 * Holds what game code asks of a body until the physics step takes it up. Setters and force calls
 * refuse non-finite input, then either add to the continuous sums (`force_`, `torque_`,
 * `acceleration_`, `angularAcceleration_`) or change `velocity_` and `angularVelocity_` at once.
 * `PhysicsWorld`, a friend, shares these private fields. Methods that write a velocity or a freeze
 * flag end in `ApplyFreezes`, and the create, enable, disable and destroy hooks bring the body
 * into that world or take it out.
 */
#include "engine/physics/rigid_body.h"

#include "engine/scene/field_codec.h"

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"

namespace engine {

void RigidBody::Describe(Type<RigidBody>& type) {
  type.Field("mass", &RigidBody::mass, "kg")
      .Field("drag", &RigidBody::drag, "per second: v = (v + F/m dt) / (1 + drag dt)")
      .Field("angularDrag", &RigidBody::angularDrag, "per second, as drag")
      .Field("maxAngularVelocity", &RigidBody::maxAngularVelocity, "rad/s")
      .Field("useGravity", &RigidBody::useGravity)
      .Field("isKinematic", &RigidBody::isKinematic, "follows pose writes, not forces")
      .Field("collisionDetection", &RigidBody::collisionDetection)
      .Field("freezePositionX", &RigidBody::freezePositionX, "no motion along world x")
      .Field("freezePositionY", &RigidBody::freezePositionY)
      .Field("freezePositionZ", &RigidBody::freezePositionZ)
      .Field("freezeRotationX", &RigidBody::freezeRotationX, "no turning about world x")
      .Field("freezeRotationY", &RigidBody::freezeRotationY)
      .Field("freezeRotationZ", &RigidBody::freezeRotationZ)
      .Operation("FreezeAll", &RigidBody::FreezeAll)
      .Operation("FreezeNone", &RigidBody::FreezeNone);
}
REGISTER_COMPONENT(RigidBody, Component);

// One bad component refuses the whole vector. A NaN let into a sum or a velocity would stay there
// through every later addition.
bool RigidBody::Finite(glm::vec3 value, const char* what) const {
  if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) return true;
  log::Error("physics: '{}' refused {} ({}, {}, {}): not a finite number", object().Path(), what,
             value.x, value.y, value.z);
  return false;
}

// Clears velocities only: the force sums keep their frozen components. The speed is lost, not
// stored, so freeing an axis later starts it from 0. Writing a freeze field directly does not run
// this.
void RigidBody::ApplyFreezes() {
  if (freezePositionX) velocity_.x = 0;
  if (freezePositionY) velocity_.y = 0;
  if (freezePositionZ) velocity_.z = 0;
  if (freezeRotationX) angularVelocity_.x = 0;
  if (freezeRotationY) angularVelocity_.y = 0;
  if (freezeRotationZ) angularVelocity_.z = 0;
}

void RigidBody::SetVelocity(glm::vec3 velocity) {
  if (!Finite(velocity, "a velocity")) return;
  velocity_ = velocity;
  ApplyFreezes();
}

void RigidBody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
  if (!Finite(radiansPerSecond, "an angular velocity")) return;
  angularVelocity_ = radiansPerSecond;
  ApplyFreezes();
}

// Sets all three flags, so a false frees an axis that was frozen before. With velocity (3, 4, 5),
// passing (true, false, false) leaves (0, 4, 5).
void RigidBody::SetFreezePosition(bool x, bool y, bool z) {
  freezePositionX = x;
  freezePositionY = y;
  freezePositionZ = z;
  ApplyFreezes();
}

void RigidBody::SetFreezeRotation(bool x, bool y, bool z) {
  freezeRotationX = x;
  freezeRotationY = y;
  freezeRotationZ = z;
  ApplyFreezes();
}

void RigidBody::FreezeAll() {
  SetFreezePosition(true, true, true);
  SetFreezeRotation(true, true, true);
}

void RigidBody::FreezeNone() {
  SetFreezePosition(false, false, false);
  SetFreezeRotation(false, false, false);
}

// Force and acceleration have separate sums because only the first depends on mass. The finite
// check comes before the kinematic one, so a bad value is logged even for a body that ignores
// forces.
void RigidBody::AddForce(glm::vec3 force, ForceMode mode) {
  if (!Finite(force, "a force") || isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      acceleration_ += force;
      break;
    case ForceMode::Impulse:
      // An impulse of 10 on 2 kg adds 5 units/s. A mass of 0 or less counts as 1 here, which keeps
      // the division finite.
      velocity_ += force / (mass > 0 ? mass : 1.0f);
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
  ApplyFreezes();
}

// The direction is turned into world axes at the call, so a body that rotates before the step does
// not carry the stored force round with it.
void RigidBody::AddRelativeForce(glm::vec3 force, ForceMode mode) {
  AddForce(object().TransformDirection(force), mode);
}

void RigidBody::AddTorque(glm::vec3 torque, ForceMode mode) {
  if (!Finite(torque, "a torque") || isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      torque_ += torque;
      break;
    case ForceMode::Acceleration:
      angularAcceleration_ += torque;
      break;
    case ForceMode::Impulse:
      // The turn an impulse gives depends on more than `mass`, so the physics world works it out
      // for this body.
      angularVelocity_ += PhysicsWorld::Get().AngularImpulseResponse(*this, torque);
      break;
    case ForceMode::VelocityChange:
      angularVelocity_ += torque;
      break;
  }
  ApplyFreezes();
}

void RigidBody::AddRelativeTorque(glm::vec3 torque, ForceMode mode) {
  AddTorque(object().TransformDirection(torque), mode);
}

void RigidBody::AddForceAtPosition(glm::vec3 force, glm::vec3 point, ForceMode mode) {
  // Both vectors are checked before either is used; otherwise a bad point would let the push
  // through without its turn.
  if (!Finite(force, "a force") || !Finite(point, "a force position")) return;
  AddForce(force, mode);
  // A force of (0, 0, 10) applied 1 unit along +x from the centre gives the torque (0, -10, 0). A
  // force in line with the centre gives none.
  AddTorque(glm::cross(point - worldCenterOfMass(), force), mode);
}

// Strength is measured from the real centre, direction from the lowered one. For force 100, radius
// 10, a modifier of 3 and a body 4 units away along x, the falloff is 0.6 and the direction (4, 3,
// 0) / 5, so the push is (48, 36, 0).
void RigidBody::AddExplosionForce(float force, glm::vec3 center, float radius,
                                  float upwardsModifier, ForceMode mode) {
  if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
      !Finite(center, "an explosion centre"))
    return;
  const glm::vec3 origin = center - glm::vec3(0, upwardsModifier, 0);
  const glm::vec3 away = worldCenterOfMass() - origin;
  const float distance = glm::length(away);
  // Must come before the falloff, which divides by the radius.
  if (radius <= 0 || glm::length(worldCenterOfMass() - center) > radius) return;
  const float falloff = 1.0f - std::min(glm::length(worldCenterOfMass() - center) / radius, 1.0f);
  // A body sitting on the lowered centre has no direction away from it, so it is pushed straight
  // up.
  const glm::vec3 direction = distance > 1e-5f ? away / distance : glm::vec3(0, 1, 0);
  AddForce(direction * (force * falloff), mode);
}

void RigidBody::MovePosition(glm::vec3 position) {
  if (!Finite(position, "a position")) return;
  // A kinematic body is where code puts it, at once; a dynamic one moves at the next step.
  if (isKinematic)
    object().SetPosition(position);
  else
    movePosition_ = position;
}

glm::vec3 RigidBody::worldCenterOfMass() const { return object().position(); }

// A body made disabled or on an inactive object stays out of the physics world until `OnEnable`.
void RigidBody::OnCreate() {
  if (enabled() && object().active()) PhysicsWorld::Get().Register(*this);
}

void RigidBody::OnEnable() { PhysicsWorld::Get().Register(*this); }

void RigidBody::OnDisable() {
  PhysicsWorld::Leave(*this, disableCause() == DisableCause::Deactivated);
}

// Passing false unregisters the body outright, so a destroyed one is never left dozing.
void RigidBody::OnDestroy() { PhysicsWorld::Leave(*this, false); }

}  // namespace engine
