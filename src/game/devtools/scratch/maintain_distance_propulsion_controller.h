#pragma once

// An experiment in station keeping: every tenth frame it sets its propulsion's speed so as to keep
// its distance from a target body.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/devtools/scratch/maintain_distance_velocity.h"

namespace engine {
class RigidBody;
}

namespace game {

class SimplePropulsion;

class MaintainDistancePropulsionController : public engine::Component {
 public:
  float velocityMultiplier = 1;
  float distanceToTarget = 0;
  glm::vec3 trackedObjectVelocity{0};
  engine::Ref<engine::RigidBody> target;
  float tooCloseThreshold = 0;
  float slowDownThreshold = 0;
  float standStillThreshold = 0;

  static void Describe(engine::Type<MaintainDistancePropulsionController>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<SimplePropulsion> m_propulsion;
  engine::Ref<engine::RigidBody> m_rigidbody;
  float m_previousVelocity = 0;
  MaintainDistanceVelocity m_maintainDistanceVelocity;
  glm::vec3 m_prevPos{0};
};

}  // namespace game
