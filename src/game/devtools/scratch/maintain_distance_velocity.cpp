/*
 * Derives a speed from the follower's own movement and from how the gap to the lead changes
 * between calls. Initialize must come first; each CalculateVelocity then compares the gap with the
 * one from the call before and keeps the new gap, position and result for the next.
 */
#include "game/devtools/scratch/maintain_distance_velocity.h"

#include <algorithm>

namespace game {

void MaintainDistanceVelocity::Initialize(engine::SceneObject& lead, engine::SceneObject& follower,
                                          float increase, float decrease, float stop) {
  m_leadTransform = engine::Ref<engine::SceneObject>(&lead);
  m_followerTransform = engine::Ref<engine::SceneObject>(&follower);
  m_increaseVelocityThreshold = increase;
  m_decreseVelocityThreshold = decrease;
  m_stopThreshold = stop;
  // Starting from the present position keeps the first measured movement from being counted from
  // the origin.
  m_prevPos = follower.position();
  m_initialized = true;
}

glm::vec3 MaintainDistanceVelocity::Velocity(glm::vec3 position, float deltaTime) {
  // A zero time step gives no speed instead of a division by zero.
  const glm::vec3 velocity = deltaTime > 0 ? (position - m_prevPos) / deltaTime : glm::vec3(0);
  m_prevPos = position;
  return velocity;
}

float MaintainDistanceVelocity::CalculateVelocity(float deltaTime) {
  const engine::SceneObject* lead = m_leadTransform.TryGet();
  const engine::SceneObject* follower = m_followerTransform.TryGet();
  if (!m_initialized || !lead || !follower) return 0;
  const float distance = glm::distance(lead->position(), follower->position());
  const float speed = glm::length(Velocity(follower->position(), deltaTime));
  // The last result holds when neither branch applies: between the thresholds, or when a gap that
  // is too small is no longer shrinking.
  float result = m_previousVelocity;
  const float increase = m_increaseVelocityThreshold;
  const float decrease = m_decreseVelocityThreshold;
  const float stop = m_stopThreshold;
  if (distance < increase && distance < m_previousDistance) {
    // The share grows from 0 at the threshold to 1 at no distance. With a threshold of 10 and a
    // gap of 4 it is 0.6, so the result is 1.6 times the follower's speed.
    const float share =
        increase == 0 ? 0 : std::clamp((distance - increase) / (0 - increase), 0.0f, 1.0f);
    result = speed * (1 + share);
  } else if (distance > decrease && distance > m_previousDistance) {
    // Equal thresholds would make the divisor zero, so the share is then 0.
    const float share =
        stop == decrease ? 0 : std::clamp((distance - stop) / (decrease - stop), 0.0f, 1.0f);
    result = speed * (1 - share);
  }
  m_previousVelocity = result;
  m_previousDistance = distance;
  return result;
}

}  // namespace game
