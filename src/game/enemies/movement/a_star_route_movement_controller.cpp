/*
 * Sends a unit on a single move through its path follower and turns the follower's arrival
 * callback into `hasReachedDestination`. Nothing here runs per physics step: once `MoveTo` has
 * handed the target over, the follower drives the unit.
 */
#include "game/enemies/movement/a_star_route_movement_controller.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"

namespace game {

void AStarRouteMovementController::Describe(engine::Type<AStarRouteMovementController>&) {}
REGISTER_COMPONENT(AStarRouteMovementController, FollowerMovementController);

void AStarRouteMovementController::MoveTo(engine::SceneObject* targetTransform, float speed,
                                          float stoppingDistance, bool, bool) {
  engine::log::Debug("AIUnitMovementController has beent told to move to: {}",
                     targetTransform ? targetTransform->name() : std::string("none"));
  _actualTarget = targetTransform;
  _targetTransform = targetTransform;
  // Arrival sets only `hasReachedDestination` and leaves this flag on; `Reset` clears it, which
  // the base class calls from `OnDisable`.
  _isEnroute = true;
  hasReachedDestination = false;
  PathFollowerMove(targetTransform, speed, stoppingDistance, [this](engine::SceneObject*) {
    engine::log::Debug("{}: OnHasReachedDestination", object().name());
    hasReachedDestination = true;
  });
}

}  // namespace game
