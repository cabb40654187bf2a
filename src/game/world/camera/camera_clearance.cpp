#include "game/world/camera/camera_clearance.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/world/camera/camera_obstacle.h"
#include "game/world/camera/camera_rig.h"

namespace game {

namespace {

// Below this the camera counts as back out, and its rig's place is left as it is.
constexpr float kOutWithin = 0.02f;
// The stiffness of the easing: out by all but 4 % after `returnSeconds`.
constexpr float kReturnStiffness = 5;
constexpr float kShortestLine = 1e-3f;

}  // namespace

void CameraClearance::Describe(engine::Type<CameraClearance>& type) {
  using C = CameraClearance;
  type.Field("focus", &C::focus)
      .Field("focusOffset", &C::focusOffset, "focus frame")
      .Field("radius", &C::radius, "units")
      .Field("layerMask", &C::layerMask, "layer bits")
      .Field("closestDistance", &C::closestDistance, "units")
      .Field("lowestHeight", &C::lowestHeight, "world height")
      .Field("holdSeconds", &C::holdSeconds, "seconds")
      .Field("returnSeconds", &C::returnSeconds, "seconds");
}
REGISTER_COMPONENT(CameraClearance, engine::Component);

void CameraClearance::OnCreate() {
  m_rig = GetComponent<CameraRig>();
  // Components take their physics steps in the order they stand on the object: a rig that
  // comes later would put the camera back where it was.
  bool seenSelf = false;
  for (const engine::Component* component : object().components()) {
    if (component == this) seenSelf = true;
    if (seenSelf && dynamic_cast<const CameraRig*>(component))
      engine::log::Error("{}: the camera clearance comes before the camera rig; put it after",
                         object().name());
  }
}

void CameraClearance::OnEnable() {
  m_pull = 0;
  m_pullSpeed = 0;
  m_hold = 0;
}

float CameraClearance::ClearDistance(glm::vec3 from, glm::vec3 direction, float distance) const {
  float clear = distance;
  if (auto hit = engine::Physics::SphereCast(from, radius, direction, distance, layerMask,
                                             engine::QueryTriggers::Ignore))
    clear = std::min(clear, hit->distance);
  const glm::vec3 to = from + direction * distance;
  for (const CameraObstacle* obstacle : CameraObstacle::all())
    if (auto along = obstacle->Sweep(from, to, radius)) clear = std::min(clear, *along);
  // Something close by the helicopter cannot be got in front of: drawn in to its closest, the
  // camera would still look through it, so it stays where it is.
  if (clear < std::min(closestDistance, distance)) clear = distance;
  // The sea is no wall, but a camera under its surface shows nothing.
  if (from.y > lowestHeight && to.y < lowestHeight)
    clear = std::min(clear, (from.y - lowestHeight) / -direction.y);
  return clear;
}

// A critically damped approach: it starts and ends without a jolt and never overshoots.
void CameraClearance::EaseOut(float wanted, float dt) {
  const float omega = kReturnStiffness / std::max(returnSeconds, 1e-3f);
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = m_pull - wanted;
  const float push = (m_pullSpeed + omega * change) * dt;
  m_pullSpeed = (m_pullSpeed - omega * push) * decay;
  m_pull = wanted + (change + push) * decay;
  if (m_pull < wanted) {
    m_pull = wanted;
    m_pullSpeed = 0;
  }
}

void CameraClearance::PhysicsStep() {
  const engine::SceneObject* target = focus.TryGet();
  const CameraRig* rig = m_rig.TryGet();
  if (!target || (rig && !rig->IsCameraActive())) {
    m_pull = 0;
    m_pullSpeed = 0;
    return;
  }
  const glm::vec3 from = target->TransformPoint(focusOffset);
  const glm::vec3 line = object().position() - from;
  const float distance = glm::length(line);
  if (distance < kShortestLine) return;
  const glm::vec3 direction = line / distance;
  const float nearest = std::min(closestDistance, distance);
  const float wanted =
      distance - std::clamp(ClearDistance(from, direction, distance), nearest, distance);

  const float dt = engine::Time::physicsStepTime();
  if (wanted >= m_pull) {
    m_pull = wanted;
    m_pullSpeed = 0;
    m_hold = holdSeconds;
  } else if (m_hold > 0) {
    m_hold -= dt;
  } else {
    EaseOut(wanted, dt);
  }
  m_pull = std::min(m_pull, distance - nearest);
  if (m_pull < kOutWithin && wanted == 0) {
    m_pull = 0;
    m_pullSpeed = 0;
    return;
  }
  object().SetPosition(from + direction * (distance - m_pull));
}

}  // namespace game
