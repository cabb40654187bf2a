#pragma once

// A `RigidBody` makes its object move under forces, gravity and collisions, or, when kinematic,
// follow the poses that code writes while still pushing dynamic bodies and meeting triggers. The
// colliders at or below its object (down to the next body) are its shape.
//
// Velocity and drag follow one rule each step, so that tuning can rest on it:
//   v = (v + (F / m + g) * dt) / (1 + drag * dt)
// A steady force F thus settles at F / (m * drag); angular velocity likewise with angular drag
// and is capped at `maxAngularVelocity`. Forces added outside a step act in the next one.
//
// Writing the object's pose moves a dynamic body at once and keeps its velocity; the step after
// starts from there and is drawn as motion, not as a jump. Bodies never sleep.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
  Force,           ///< Newtons over the step: F / m * dt.
  Acceleration,    ///< Units/s² over the step, whatever the mass.
  Impulse,         ///< Newton-seconds at once: I / m.
  VelocityChange,  ///< Units/s at once, whatever the mass.
};
ENUM_NAMES(ForceMode, Force, Acceleration, Impulse, VelocityChange);

enum class CollisionDetection { Discrete, Continuous };
ENUM_NAMES(CollisionDetection, Discrete, Continuous);

class RigidBody : public Component {
 public:
  float mass = 1;                ///< kg; above 0.
  float drag = 0;                ///< Per second; may exceed 1 (see the rule above).
  float angularDrag = 0.05f;     ///< Per second.
  float maxAngularVelocity = 6;  ///< rad/s.
  bool useGravity = true;
  bool isKinematic = false;  ///< Follows pose writes; forces and velocity do not move it.
  CollisionDetection collisionDetection = CollisionDetection::Discrete;
  bool freezePositionX = false;  ///< World axes: no motion along a frozen one.
  bool freezePositionY = false;
  bool freezePositionZ = false;
  bool freezeRotationX = false;  ///< World axes: no turning about a frozen one.
  bool freezeRotationY = false;
  bool freezeRotationZ = false;

  glm::vec3 velocity() const { return velocity_; }
  /// Refused (with an error naming the object) when not finite. Frozen axes stay 0.
  void SetVelocity(glm::vec3 velocity);
  glm::vec3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(glm::vec3 radiansPerSecond);

  /// Freezes or frees all three axes at once; freezing stops motion on them at once.
  void SetFreezePosition(bool x, bool y, bool z);
  void SetFreezeRotation(bool x, bool y, bool z);
  void FreezeAll();
  void FreezeNone();

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  /// In the object's own axes.
  void AddRelativeForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  /// A force at a world point also turns the body about its centre of mass.
  void AddForceAtPosition(glm::vec3 force, glm::vec3 point, ForceMode mode = ForceMode::Force);
  /// A push away from `center`, falling linearly to 0 at `radius`, applied at the body's centre
  /// of mass; `upwardsModifier` lowers the apparent centre by that many units. Nothing beyond
  /// the radius.
  void AddExplosionForce(float force, glm::vec3 center, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  /// Moves the body to the position at the next step; the last call before a step wins. A
  /// dynamic body keeps its velocity; a kinematic one sweeps there, meeting triggers on the way.
  void MovePosition(glm::vec3 position);

  /// World position of the centre of mass (the object's origin).
  glm::vec3 worldCenterOfMass() const;

  static void Describe(Type<RigidBody>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  bool Finite(glm::vec3 value, const char* what) const;
  void ApplyFreezes();

  glm::vec3 velocity_{0};
  glm::vec3 angularVelocity_{0};
  glm::vec3 force_{0};         // world, accumulated until the next step, N
  glm::vec3 torque_{0};        // world, N·m
  glm::vec3 acceleration_{0};  // mass-free part of the continuous forces
  glm::vec3 angularAcceleration_{0};
  std::optional<glm::vec3> movePosition_;
  void* entry_ = nullptr;  // the physics world's record while registered
};

}  // namespace engine
