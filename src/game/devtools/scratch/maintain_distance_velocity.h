#pragma once

// How fast a follower should go to keep its distance from a lead: faster while the gap closes
// below the increase threshold, slower while it opens beyond the decrease threshold, down to a
// standstill at the stop threshold. Used by `MaintainDistancePropulsionController`.

#include <glm/glm.hpp>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace game {

class MaintainDistanceVelocity {
 public:
  engine::Ref<engine::SceneObject> m_followerTransform;
  engine::Ref<engine::SceneObject> m_leadTransform;
  float m_increaseVelocityThreshold = 0;
  float m_decreseVelocityThreshold = 0;
  float m_stopThreshold = 0;
  float m_previousVelocity = 0;
  float m_previousDistance = 0;
  glm::vec3 m_prevPos{0};
  bool m_initialized = false;

  void Initialize(engine::SceneObject& lead, engine::SceneObject& follower, float increase,
                  float decrease, float stop);
  /// Units a second; 0 before `Initialize`.
  float CalculateVelocity(float deltaTime);
  /// How far `position` moved since the last call, a second; the position is kept for the next.
  glm::vec3 Velocity(glm::vec3 position, float deltaTime);
};

}  // namespace game
