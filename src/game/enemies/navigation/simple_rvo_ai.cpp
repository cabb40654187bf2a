/*
 * Gives the avoidance controller a new desired velocity on each update, pointing from this object
 * to its target.
 */
#include "game/enemies/navigation/simple_rvo_ai.h"

#include <glm/geometric.hpp>

#include "engine/navigation/local_avoidance.h"
#include "engine/scene/field_codec.h"

namespace game {

void SimpleRVOAI::Describe(engine::Type<SimpleRVOAI>& type) {
  type.Field("targetTransform", &SimpleRVOAI::targetTransform);
}
REGISTER_COMPONENT(SimpleRVOAI, engine::Component);

void SimpleRVOAI::Start() { controller = GetComponent<engine::LocalAvoidance>(); }

void SimpleRVOAI::Update() {
  engine::LocalAvoidance* avoidance = controller.TryGet();
  const engine::SceneObject* target = targetTransform.TryGet();
  if (!avoidance || !target) return;
  const glm::vec3 towards = target->position() - object().position();
  const float length = glm::length(towards);
  // An offset of (3, 0, 4) has length 5 and gives (6, 0, 8). At the target the velocity is zero,
  // which also avoids dividing by zero.
  avoidance->SetDesiredVelocity(length <= 1e-5f ? glm::vec3(0) : towards / length * kSpeed);
}

}  // namespace game
