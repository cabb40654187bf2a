/*
 * Keeps a unit's wish for one tick and registers the unit with AvoidanceSimulation while it is
 * enabled. The simulation reads the wish, writes the velocity back and clears the flag.
 */
#include "engine/navigation/local_avoidance.h"

#include <cmath>

#include "engine/navigation/avoidance_simulation.h"
#include "engine/scene/field_codec.h"

namespace engine {

void LocalAvoidance::Describe(Type<LocalAvoidance>& type) {
  type.Field("radius", &LocalAvoidance::radius, "units")
      .Field("maxSpeed", &LocalAvoidance::maxSpeed, "units a second")
      .Field("group", &LocalAvoidance::group, "units avoid only their own group");
}
REGISTER_COMPONENT(LocalAvoidance, Component);

void LocalAvoidance::SetDesiredVelocity(glm::vec3 velocity) {
  // A velocity that is not finite is dropped, and a wish given earlier in the tick stands.
  if (!std::isfinite(velocity.x) || !std::isfinite(velocity.z)) return;
  desired_ = {velocity.x, 0, velocity.z};
  hasDesired_ = true;
}

void LocalAvoidance::OnEnable() { AvoidanceSimulation::Get().Add(*this); }

void LocalAvoidance::OnDisable() {
  // Cleared so that a unit enabled again starts at rest.
  hasDesired_ = false;
  velocity_ = glm::vec3(0);
  if (AvoidanceSimulation* simulation = AvoidanceSimulation::TryGet()) simulation->Remove(*this);
}

}  // namespace engine
