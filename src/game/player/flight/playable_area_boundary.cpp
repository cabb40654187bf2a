#include "game/player/flight/playable_area_boundary.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

namespace {

struct Side {
  glm::vec2 inward;  // unit, horizontal
  float depth;       // how far inside, units
};

std::array<Side, 4> Sides(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
  return {Side{{1, 0}, p.x - min.x}, Side{{-1, 0}, max.x - p.x}, Side{{0, 1}, p.y - min.y},
          Side{{0, -1}, max.y - p.y}};
}

}  // namespace

void PlayableAreaBoundary::Describe(engine::Type<PlayableAreaBoundary>& type) {
  using C = PlayableAreaBoundary;
  type.Field("hasArea", &C::hasArea)
      .Field("areaMin", &C::areaMin, "x and z, units")
      .Field("areaMax", &C::areaMax, "x and z, units")
      .Field("turnBackDistance", &C::turnBackDistance, "units")
      .Operation("ClearArea", &C::ClearArea);
}
REGISTER_COMPONENT(PlayableAreaBoundary, engine::Component);

void PlayableAreaBoundary::OnCreate() {
  _vehicle = GetComponent<PlayerVehicle>();
  _body = GetComponent<engine::RigidBody>();
}

void PlayableAreaBoundary::SetArea(glm::vec2 min, glm::vec2 max, float turnBack) {
  hasArea = true;
  areaMin = glm::min(min, max);
  areaMax = glm::max(min, max);
  turnBackDistance = std::max(0.0f, turnBack);
}

void PlayableAreaBoundary::ClearArea() { hasArea = false; }

float PlayableAreaBoundary::DepthInside(glm::vec3 origin) const {
  float least = INFINITY;
  for (const Side& side : Sides({origin.x, origin.z}, areaMin, areaMax))
    least = std::min(least, side.depth);
  return least;
}

bool PlayableAreaBoundary::TestDirection(glm::vec3 origin, glm::vec3 direction,
                                         glm::vec3& constrained) const {
  constrained = direction;
  const float width = turnBackDistance;
  if (!hasArea || width <= 0) return false;
  const float horizontal = std::hypot(direction.x, direction.z);
  if (horizontal < 1e-5f) return false;
  glm::vec2 heading = glm::vec2(direction.x, direction.z) / horizontal;
  bool changed = false;
  for (const Side& side : Sides({origin.x, origin.z}, areaMin, areaMax)) {
    if (side.depth >= width) continue;
    // The heading may close on the side no faster than the depth left allows: at the band's
    // inner edge any heading, halfway only along the side, nearer than that back inwards, and
    // at the side (or past it) straight back in.
    const float allowedOut = std::clamp(2 * side.depth / width - 1, -1.0f, 1.0f);
    const float out = -glm::dot(heading, side.inward);
    if (out <= allowedOut) continue;
    glm::vec2 along = heading + out * side.inward;
    const float alongLength = glm::length(along);
    // Straight at the side: turn to the right of it, as a pilot banks away.
    along = alongLength > 1e-5f ? along / alongLength : glm::vec2(side.inward.y, -side.inward.x);
    heading =
        along * std::sqrt(std::max(0.0f, 1 - allowedOut * allowedOut)) - side.inward * allowedOut;
    changed = true;
  }
  if (!changed) return false;
  constrained =
      glm::normalize(glm::vec3(heading.x * horizontal, direction.y, heading.y * horizontal));
  return true;
}

// Runs before the step's simulation, so the helicopter never leaves the area by more than one
// step's travel, and is put back on its side at the next.
void PlayableAreaBoundary::PhysicsStep() {
  const PlayerVehicle* vehicle = _vehicle.TryGet();
  if (!hasArea || !vehicle || vehicle->vehicleState != VehicleState::InGame ||
      vehicle->inGameStateSubState != VechicleStateInGameSubstates::UnderPlayerControl)
    return;
  glm::vec3 position = object().position();
  const glm::vec3 kept{std::clamp(position.x, areaMin.x, areaMax.x), position.y,
                       std::clamp(position.z, areaMin.y, areaMax.y)};
  engine::RigidBody* body = _body.TryGet();
  glm::vec3 velocity = body ? body->velocity() : glm::vec3(0);
  bool stopped = false;
  const auto stop = [&](float& v, float sign) {
    if (v * sign > 0) {
      v = 0;
      stopped = true;
    }
  };
  if (position.x <= areaMin.x) stop(velocity.x, -1);
  if (position.x >= areaMax.x) stop(velocity.x, 1);
  if (position.z <= areaMin.y) stop(velocity.z, -1);
  if (position.z >= areaMax.y) stop(velocity.z, 1);
  if (kept != position) object().SetPosition(kept);
  if (stopped && body) body->SetVelocity(velocity);
}

}  // namespace game
