#pragma once

// Measures how fast its object moves: its rigid body's velocity, or without one the distance it
// moved over the last physics step.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class SpeedoMeter : public engine::Component {
 public:
  /// Units per second.
  glm::vec3 GetVelocityVector() const;
  float scalarVelocity() const { return glm::length(GetVelocityVector()); }

  static void Describe(engine::Type<SpeedoMeter>& type);

 protected:
  void OnCreate() override;
  void PhysicsStep() override;

 private:
  glm::vec3 m_vectorVelocity{0};  // displacement over the last step
  glm::vec3 m_previousPosition{0};
  engine::Ref<engine::RigidBody> m_rigidbody;
};

}  // namespace game
