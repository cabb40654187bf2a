/*
 * Places the pick-up and drop-off points by the ship's route and decides whether the blockade
 * succeeds. RequestSlot finds the route, moves both points and remembers the waypoint nearest to
 * this object. Update compares that waypoint with the ship's progress and fails the target once
 * the ship is past or the obstacle is gone. The custom watcher waits for BlockerDroppedOff and
 * then completes the target; it runs only when `completionType` is Custom.
 */
#include "game/enemies/targets/block_shipping_lane_objective_target.h"

#include <glm/geometric.hpp>

#include "engine/math/rotation.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"
#include "game/world/navigation/waypoint_ai.h"
#include "game/world/objects/destructible_object.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

// Points closer than 1e-5 give a zero vector instead of a division by zero; the slot offsets in
// RequestSlot then vanish.
glm::vec3 Direction(glm::vec3 from, glm::vec3 to) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  return length <= 1e-5f ? glm::vec3(0) : d / length;
}

}  // namespace

void BlockShippingLaneObjectiveTarget::Describe(
    engine::Type<BlockShippingLaneObjectiveTarget>& type) {
  using C = BlockShippingLaneObjectiveTarget;
  type.Field("blocker", &C::blocker)
      .Field("dropOffPoint", &C::dropOffPoint)
      .Field("wayPointAIToBlock", &C::wayPointAIToBlock, "the convoy's first ship when empty")
      .Field("pickupSlotDistanceToBlocker", &C::pickupSlotDistanceToBlocker, "units")
      .Operation("BlockerDroppedOff", &C::BlockerDroppedOff);
}
REGISTER_COMPONENT(BlockShippingLaneObjectiveTarget, AIObjectiveTarget);

// Runs at the end of each enabling. The obstacle cannot be targeted until the watcher switches
// that back on, and an earlier drop-off is forgotten.
void BlockShippingLaneObjectiveTarget::CustomInitialization() {
  engine::SceneObject* obstacle = blocker.TryGet();
  _destructibleObject = obstacle ? obstacle->GetComponent<DestructibleObject>() : nullptr;
  if (DestructibleObject* destructible = _destructibleObject.TryGet())
    destructible->DisableTargetingAndDestruction();
  _blockerHasBeenDroppedOff = false;
}

// Called on every slot request, so a convoy that was not there at the first request can still be
// found later. A route already set is kept.
void BlockShippingLaneObjectiveTarget::FindShipRoute() {
  if (wayPointAIToBlock) return;
  const MissionManager* manager = LevelSystems::MissionManager();
  const auto* mission = manager ? manager->GetComponent<PirateAttackMission>() : nullptr;
  if (!mission || mission->cargoShips.empty()) return;
  if (const CargoShip* ship = mission->cargoShips.front().TryGet())
    wayPointAIToBlock = ship->GetComponent<WaypointAI>();
}

engine::SceneObject* BlockShippingLaneObjectiveTarget::RequestSlot(engine::SceneObject* sender) {
  FindShipRoute();
  const WaypointAI* route = wayPointAIToBlock.TryGet();
  engine::SceneObject* obstacle = blocker.TryGet();
  engine::SceneObject* pickUp = slots.empty() ? nullptr : slots.front().TryGet();
  engine::SceneObject* dropOff = dropOffPoint.TryGet();
  // Without a route the points stay where they are, yet a slot can still be granted; without an
  // obstacle none is.
  if (route && obstacle) {
    const glm::vec3 here = object().position();
    const glm::vec3 onRoute = route->GetClosestPointOnPath(here);
    // With the obstacle at x = 0, the route point at x = 100 and a distance of 10, the pick-up
    // slot goes to 110 - 100 = 10 and the drop-off to 110. A tug that keeps its lead of 10 thus
    // leaves the obstacle on the route at 100.
    const glm::vec3 towardsRoute = Direction(obstacle->position(), onRoute);
    if (pickUp)
      pickUp->SetPosition(obstacle->position() + towardsRoute * pickupSlotDistanceToBlocker);
    if (dropOff) dropOff->SetPosition(onRoute + towardsRoute * pickupSlotDistanceToBlocker);
    _closestWaypointIndex = route->GetClosestWaypointIndex(here);
  }
  engine::SceneObject* granted = nullptr;
  if (obstacle && !_unusedSlots.empty()) {
    // Picks at random among the free slots; unlike in the base, the sender's position plays no
    // part. The same index reads and erases, so the slot cannot be granted twice.
    const int pick = engine::World::Get().random().Range(0, static_cast<int>(_unusedSlots.size()));
    granted = _unusedSlots[pick].TryGet();
    _unusedSlots.erase(_unusedSlots.begin() + pick);
  }
  // Comes after both points have been moved, since the heading depends on their new positions.
  if (pickUp && dropOff) pickUp->LookAt(dropOff->position());
  return granted;
}

void BlockShippingLaneObjectiveTarget::Update() {
  if (!MissionInProgress()) return;
  const WaypointAI* route = wayPointAIToBlock.TryGet();
  // The index is -1 until a request has found a route, so nothing counts as passed before then.
  // With nearest waypoint 4, the ship has passed once its current index is 5. The flag stays set
  // from then on.
  if (!_cargoShipHasPassed && route)
    _cargoShipHasPassed =
        _closestWaypointIndex > 0 && _closestWaypointIndex < route->currentWaypointIndex;
  if (objectiveTargetState != ObjectiveState::Failed && (_cargoShipHasPassed || !blocker)) Failed();
}

engine::Routine BlockShippingLaneObjectiveTarget::UpdateInProgressCustomCompletion() {
  if (DestructibleObject* destructible = _destructibleObject.TryGet())
    destructible->EnableTargetingAndDestruction();
  // Update may fail the target during a wait, so the state is tested on every round as well as the
  // drop-off flag.
  while (!_blockerHasBeenDroppedOff && objectiveTargetState != ObjectiveState::Failed) {
    const engine::SceneObject* obstacle = blocker.TryGet();
    // An obstacle switched off has been destroyed by the player.
    if (!obstacle || !obstacle->active()) {
      Failed();
      co_return;
    }
    co_await engine::NextFrame();
  }
  // Fetched again because the obstacle may have been lost during the last wait; a drop-off then
  // completes nothing.
  const engine::SceneObject* obstacle = blocker.TryGet();
  if (obstacle && obstacle->active() && objectiveTargetState != ObjectiveState::Failed) Completed();
}

}  // namespace game
