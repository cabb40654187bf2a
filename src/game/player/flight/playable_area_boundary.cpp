#include "game/player/flight/playable_area_boundary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "game/level/flow/level_manager.h"
#include "game/level/rails/playable_area.h"
#include "game/level/registry/level_systems.h"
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

// How soon the brake takes out outward motion beyond what is allowed, seconds.
constexpr float kBrakeSeconds = 0.1f;
// Near the side the allowed closing speed falls with the depth left over this time, seconds.
constexpr float kSettleSeconds = 0.5f;
// How fast a helicopter found outside is brought back, and the speed back in at which the push
// has faded, units/s.
constexpr float kReturnSpeed = 30;

// The unit heading within the box [least, most] that turns least from `heading`, found on the
// box's edges where they cross the unit circle; of two equally near, the one to the right (as a
// pilot banks away from a side flown straight at). When the box misses the circle (a corner
// that leaves no unit heading, or an area narrower than its bands) the nearest point of the box,
// made unit.
glm::vec2 NearestHeadingWithin(glm::vec2 heading, glm::vec2 least, glm::vec2 most) {
  const glm::vec2 right{-heading.y, heading.x};
  std::optional<glm::vec2> best;
  const auto consider = [&](glm::vec2 candidate) {
    if (glm::any(glm::lessThan(candidate, least - 1e-6f)) ||
        glm::any(glm::greaterThan(candidate, most + 1e-6f)))
      return;
    if (best) {
      const float gain = glm::dot(candidate, heading) - glm::dot(*best, heading);
      if (gain < -1e-6f || (gain <= 1e-6f && glm::dot(candidate, right) <= glm::dot(*best, right)))
        return;
    }
    best = candidate;
  };
  for (int axis = 0; axis < 2; ++axis)
    for (const float bound : {least[axis], most[axis]}) {
      const float across = std::sqrt(std::max(0.0f, 1 - bound * bound));
      for (const float other : {across, -across}) {
        glm::vec2 candidate;
        candidate[axis] = bound;
        candidate[1 - axis] = other;
        consider(candidate);
      }
    }
  if (best) return *best;
  const glm::vec2 nearest = glm::clamp(heading, least, most);
  const float length = glm::length(nearest);
  return length > 1e-5f ? nearest / length : heading;
}

}  // namespace

void PlayableAreaBoundary::Describe(engine::Type<PlayableAreaBoundary>& type) {
  using C = PlayableAreaBoundary;
  type.Field("hasArea", &C::hasArea)
      .Field("areaMin", &C::areaMin, "x and z, units")
      .Field("areaMax", &C::areaMax, "x and z, units")
      .Field("turnBackDistance", &C::turnBackDistance, "units")
      .Field("holdDistance", &C::holdDistance, "units")
      .Field("holdAcceleration", &C::holdAcceleration, "units/s²")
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

bool PlayableAreaBoundary::TestDirection(glm::vec3 origin, glm::vec3 direction,
                                         glm::vec3& constrained) const {
  constrained = direction;
  const float width = turnBackDistance;
  if (!hasArea || width <= 0) return false;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.z) || !std::isfinite(direction.x) ||
      !std::isfinite(direction.y) || !std::isfinite(direction.z))
    return false;
  const float horizontal = std::hypot(direction.x, direction.z);
  if (horizontal < 1e-5f) return false;
  const glm::vec2 heading = glm::vec2(direction.x, direction.z) / horizontal;
  // Each side in the band limits how fast the heading may close on it: at the band's inner edge
  // any heading, halfway only along the side, nearer than that back inwards, and at the side (or
  // past it) straight back in. The sides face along x and z, so together they bound the heading
  // to a box, which near a corner holds both limits at once.
  glm::vec2 least{-1, -1};
  glm::vec2 most{1, 1};
  for (const Side& side : Sides({origin.x, origin.z}, areaMin, areaMax)) {
    if (side.depth >= width) continue;
    const float allowedOut = std::clamp(2 * side.depth / width - 1, -1.0f, 1.0f);
    const int axis = side.inward.x != 0 ? 0 : 1;
    if (side.inward[axis] < 0)
      most[axis] = std::min(most[axis], allowedOut);
    else
      least[axis] = std::max(least[axis], -allowedOut);
  }
  if (glm::all(glm::greaterThanEqual(heading, least)) &&
      glm::all(glm::lessThanEqual(heading, most)))
    return false;
  const glm::vec2 bent = NearestHeadingWithin(heading, least, most);
  constrained = glm::normalize(glm::vec3(bent.x * horizontal, direction.y, bent.y * horizontal));
  return true;
}

// Runs before the step's simulation, adding to the forces of the flight controllers: for each
// side the helicopter is within `holdDistance` of (or past), a push inwards that grows towards the
// side, and a brake on any outward motion faster than it could still stop from before the side.
void PlayableAreaBoundary::PhysicsStep() {
  TakeTheLevelsArea();
  const PlayerVehicle* vehicle = _vehicle.TryGet();
  engine::RigidBody* body = _body.TryGet();
  if (!hasArea || !vehicle || !body || vehicle->vehicleState != VehicleState::InGame ||
      vehicle->inGameStateSubState != VechicleStateInGameSubstates::UnderPlayerControl)
    return;
  const glm::vec3 position = object().position();
  const glm::vec3 velocity = body->velocity();
  if (!std::isfinite(position.x) || !std::isfinite(position.z) || !std::isfinite(velocity.x) ||
      !std::isfinite(velocity.z))
    return;
  glm::vec2 push{0};
  for (const Side& side : Sides({position.x, position.z}, areaMin, areaMax))
    push +=
        side.inward *
        HoldingAcceleration(side.depth, -glm::dot(glm::vec2(velocity.x, velocity.z), side.inward));
  if (push != glm::vec2(0))
    body->AddForce(glm::vec3(push.x, 0, push.y), engine::ForceMode::Acceleration);
}

// The loaded level's playable area, while it is on; none between levels. Taken each step, so
// that the heading is bent from this step's sides.
void PlayableAreaBoundary::TakeTheLevelsArea() {
  const LevelManager* level = LevelSystems::LevelManager();
  const PlayableArea* area = level ? level->playableArea.TryGet() : nullptr;
  if (!area || !area->isActiveAndEnabled()) {
    ClearArea();
    return;
  }
  const engine::Bounds box = area->Bounds();
  const glm::vec3 lo = box.center - box.extents;
  const glm::vec3 hi = box.center + box.extents;
  SetArea({lo.x, lo.z}, {hi.x, hi.z}, area->turnBackDistance);
}

float PlayableAreaBoundary::HoldingAcceleration(float depth, float outwardSpeed) const {
  const float reach = std::max(holdDistance, 1.0f);
  if (depth >= reach) return 0;
  const float hold = std::max(holdAcceleration, 0.0f);
  // The push: nothing at the inner edge, the whole hold at the side and beyond it, so that any
  // steady push outwards weaker than the hold is met before the side.
  // It fades out as the helicopter already heads back in at the return speed.
  const float nearness = std::clamp(1 - depth / reach, 0.0f, 1.0f);
  const float returning = std::clamp(1 + outwardSpeed / kReturnSpeed, 0.0f, 1.0f);
  const float push = hold * nearness * nearness * returning;
  // The fastest the helicopter may close on the side: what half the hold can still stop before
  // it, settling gently on the last stretch; past the side, a steady return.
  const float allowed = depth >= 0 ? std::min(std::sqrt(hold * depth), depth / kSettleSeconds)
                                   : std::max(-kReturnSpeed, depth / kSettleSeconds);
  const float brake = std::max(0.0f, (outwardSpeed - allowed) / kBrakeSeconds);
  return push + brake;
}

}  // namespace game
