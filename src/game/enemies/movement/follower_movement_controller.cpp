/*
 * Wraps the unit's path follower for the controllers that derive from this one. One-off moves
 * register an arrival handler and continuous ones do not; both go through `Send`, which switches
 * the follower on and gives it the target. Handlers are registered under `this`, so
 * `ForgetArrivalHandler` can drop them before a new move or when the unit is disabled.
 */
#include "game/enemies/movement/follower_movement_controller.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/enemies/navigation/custom_path_follower.h"

namespace game {

namespace {

constexpr float kSlowdownDistance = 0.5f;  // units before the end where the follower slows

}  // namespace

void FollowerMovementController::Describe(engine::Type<FollowerMovementController>& type) {
  type.Operation("PathFollowerMovePause", &FollowerMovementController::PathFollowerMovePause);
}
REGISTER_COMPONENT(FollowerMovementController, AIUnitMovementController);

void FollowerMovementController::OnCreate() {
  AIUnitMovementController::OnCreate();
  _pathFollower = GetComponent<CustomPathFollower>();
}

// Looks the follower up again while the reference is empty, so one that was not there at
// `OnCreate` can still be found. The result may be null, and callers check for it.
CustomPathFollower* FollowerMovementController::follower() {
  if (!_pathFollower) _pathFollower = GetComponent<CustomPathFollower>();
  return _pathFollower.TryGet();
}

void FollowerMovementController::OnDisable() {
  // A pooled unit's next life must not hear the arrival of this one's last move.
  ForgetArrivalHandler();
  if (CustomPathFollower* path = follower()) {
    path->target = nullptr;
    path->SetEnabled(false);
  }
  Reset();
}

void FollowerMovementController::PathFollowerMove(engine::SceneObject* target, float speed,
                                                  float stoppingDistance, ArrivalHandler arrived) {
  CustomPathFollower* path = follower();
  if (!path) return;
  // One arrival handler at a time: the last move's must not answer for this one.
  ForgetArrivalHandler();
  path->OnHasReachedDestination.Add(
      this, [this, arrived = std::move(arrived)](engine::SceneObject* reached) {
        // Removal comes before the call because `arrived` may start another move: removing
        // afterwards would take away the handler that the new move has just registered.
        ForgetArrivalHandler();
        arrived(reached);
      });
  Send(target, speed, stoppingDistance, false);
}

// With no handler registered, nothing is called when the target is reached; a subclass has to
// learn of arrival in some other way.
void FollowerMovementController::PathFollowerMoveContinuous(engine::SceneObject* target,
                                                            float speed, float stoppingDistance) {
  ForgetArrivalHandler();
  Send(target, speed, stoppingDistance, true);
}

void FollowerMovementController::Send(engine::SceneObject* target, float speed,
                                      float stoppingDistance, bool continuous) {
  CustomPathFollower* path = follower();
  if (!path) return;
  // Undoes the switch-off by `StopMovement` or `OnDisable`; without it a new target would go to a
  // disabled follower.
  path->SetEnabled(true);
  hasReachedDestination = false;
  path->dontStopOnTargetReached = continuous;
  path->slowdownDistance = kSlowdownDistance;
  path->ChangeTarget(target, speed, stoppingDistance, true);
}

// Clears only the two movement flags and leaves the component enabled with its target and handler.
// The next `Send` turns both flags on again through `ChangeTarget`.
void FollowerMovementController::PathFollowerMovePause() {
  if (CustomPathFollower* path = follower()) {
    path->canSearch = false;
    path->canMove = false;
  }
}

void FollowerMovementController::StopMovement() {
  if (CustomPathFollower* path = follower()) path->SetEnabled(false);
}

void FollowerMovementController::ForgetArrivalHandler() {
  if (CustomPathFollower* path = follower()) path->OnHasReachedDestination.RemoveAll(this);
}

}  // namespace game
