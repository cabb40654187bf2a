#pragma once

// Moves its object straight ahead along its forward axis at `currentVelocity`, and ramps that
// velocity towards a requested one: up by `acceleration` per second, down `breakFactor` times as
// fast. It never steers; a `WaypointAI` on the same object does that. The ramps run once per
// frame, the motion once per physics step.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class RigidBody;
}

namespace game {

class SimplePropulsion : public engine::Component {
 public:
  float currentVelocity = 0;  ///< Units per second.
  float maxVelocity = 0;
  float acceleration = 1;  ///< Units per second squared; must be positive.
  float breakFactor = 2;   ///< Braking is this many times faster than accelerating.
  glm::vec3 o_movementThisFrame{0};

  /// currentVelocity / maxVelocity; 0 while maxVelocity is 0.
  float CurrentThrottleLevel() const;
  bool velocityChangeInProgress() const { return m_velocityChangeInProgress; }

  void SetThrottleLevel(float level);
  void SetTargetVelocity(float velocity);
  /// Starts a ramp towards `target`, clamped to 0..maxVelocity; ignored on an inactive object.
  void ChangeVelocity(float target);

  static void Describe(engine::Type<SimplePropulsion>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void PhysicsStep() override;

 private:
  engine::Routine Accelerate(float target);
  engine::Routine Brake(float target);

  engine::Ref<engine::RigidBody> m_rigidbody;
  bool m_velocityChangeInProgress = false;
};

}  // namespace game
