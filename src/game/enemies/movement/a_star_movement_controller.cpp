/*
 * Moves a unit towards a target, either along a path from the navigation or straight at its place
 * in a formation. MoveTo stores the order and, except for a formation member, requests a path; the
 * answer comes back through OnPathComplete. UpdateMovement sends a lone unit to LeaderStep and a
 * grouped one to FormationStep, which hands a leader on to LeaderStep once the formation is Ready.
 * `state` links searching and steering: a request sets it, the answer changes it, and LeaderStep
 * follows a path only after one has been received.
 */
#include "game/enemies/movement/a_star_movement_controller.h"

#include <glm/geometric.hpp>

#include "engine/navigation/navigation.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/units/ai_unit.h"

namespace game {

namespace {

constexpr float kAlongsideOffset = 250;  // units to the target's left that the path aims at
constexpr float kArrivalDistance = 5;    // units from the target itself
// With a MoveTo speed of 40, units gather at 30 and go at the full 40 once the formation is Ready.
constexpr float kGatheringSpeedFactor = 0.75f;
constexpr float kCheckInThreshold = 2;  // units from its place

}  // namespace

void AStarMovementController::Describe(engine::Type<AStarMovementController>& type) {
  using C = AStarMovementController;
  type.Field("debug", &C::debug)
      .Field("movementType", &C::movementType)
      .Field("state", &C::state)
      .Field("astarGraphNumber", &C::astarGraphNumber, "graph mask")
      .Field("turningSpeedInDegreesPerFrame", &C::turningSpeedInDegreesPerFrame, "not read")
      .Field("repathInterval", &C::repathInterval, "game seconds");
}
REGISTER_COMPONENT(AStarMovementController, AIUnitMovementController);

void AStarMovementController::MoveTo(engine::SceneObject* targetTransform, float speed,
                                     float stoppingDistance, bool moveInFormation, bool) {
  if (debug)
    engine::log::Debug("AStarMovementController on: {} has recieved a call to MoveTo: Target = {}",
                       object().name(),
                       targetTransform ? targetTransform->name() : std::string("none"));
  _targetTransform = targetTransform;
  _isEnroute = targetTransform != nullptr;
  hasReachedDestination = false;
  _stoppingDistance = stoppingDistance;
  _speed = speed;
  const AIUnit* unit = aiUnit();
  if (moveInFormation) {
    movementType = MovementType::FormationMovement;
    if (unit && unit->formationRole != FormationRole::Leader) {
      // A member needs no path: FormationStep steers it straight at its place, and the formation's
      // state decides when.
      state = State::TagAlong;
      return;
    }
  } else {
    movementType = MovementType::SingleUnitMovement;
  }
  SearchPath();
}

void AStarMovementController::OnDisable() {
  // A late answer would otherwise put a path and a state back on a controller that has just been
  // reset.
  if (engine::Navigation* navigation = engine::Navigation::TryGet()) navigation->Cancel(*this);
  _targetTransform = nullptr;
  _path = {};
  _hasPath = false;
  _isEnroute = false;
  hasReachedDestination = false;
  state = State::Idle;
}

void AStarMovementController::SearchPath() {
  const engine::SceneObject* target = _targetTransform.TryGet();
  engine::Navigation* navigation = engine::Navigation::TryGet();
  if (!target || !navigation) return;
  // For a target at (1000, 0, 0) whose right is (1, 0, 0), the goal is (750, 0, 0).
  glm::vec3 goal = target->position() - kAlongsideOffset * target->right();
  const AIUnit* unit = aiUnit();
  if (unit && unit->restrictTo2D) goal.y = object().position().y;
  // Set before the request, so that an answer given within the call would not be overwritten.
  state = State::SearchingForPath;
  // The answer may come after the controller is gone, so the callback holds a Ref and looks it up
  // again.
  engine::Ref<AStarMovementController> self(this);
  navigation->RequestPath(*this, object().position(), goal,
                          static_cast<std::uint32_t>(astarGraphNumber),
                          [self](const engine::NavigationPath& path) {
                            if (AStarMovementController* controller = self.TryGet())
                              controller->OnPathComplete(path);
                          });
  // Only MoveAlongPath counts this down, so time spent searching or gathering is not included.
  timeToNextRepath = repathInterval;
}

void AStarMovementController::OnPathComplete(const engine::NavigationPath& path) {
  const engine::SceneObject* target = _targetTransform.TryGet();
  const std::string goal = target ? target->name() : std::string("none");
  if (!path.found || path.corners.empty()) {
    if (debug)
      engine::log::Debug("AStarMovementController on: {} Fail to generated a path to {}",
                         object().name(), goal);
    SearchPath();
    return;
  }
  _path = path;
  _hasPath = true;
  // The old index belongs to the previous path and could lie past the end of this one.
  currentWaypoint = 0;
  if (debug)
    engine::log::Debug(
        "AStarMovementController on: {} has recieved succefully generated a path to {}",
        object().name(), goal);
  state = State::HasReceivedPath;
}

void AStarMovementController::UpdateMovement() {
  const engine::SceneObject* target = _targetTransform.TryGet();
  const AIUnit* unit = aiUnit();
  if (target) {
    // Refreshed before the step, because FormationStep tests the leader's arrival against it. Once
    // the target is gone, the last position stays.
    _currentTargetPosition = target->position();
    if (unit && unit->restrictTo2D) _currentTargetPosition.y = object().position().y;
  }
  if (movementType == MovementType::SingleUnitMovement) {
    LeaderStep();
  } else {
    FormationStep();
  }
  if (target && glm::distance(object().position(), _currentTargetPosition) < kArrivalDistance) {
    hasReachedDestination = true;
    _isEnroute = false;
  }
}

void AStarMovementController::LeaderStep() {
  if (hasReachedDestination) return;
  // While a search is under way neither branch runs: the unit gets no steering from here and no
  // second request is made, even if an older path is still held.
  if (_hasPath && (state == State::HasReceivedPath || state == State::MovingAlongPath)) {
    MoveAlongPath();
  } else if (!_hasPath && state != State::SearchingForPath) {
    SearchPath();
  }
}

void AStarMovementController::FormationStep() {
  AIUnit* unit = aiUnit();
  Formation* formation = unit ? unit->formation.TryGet() : nullptr;
  if (!formation) return;
  FormationPosition* slot = unit->formationPosition.TryGet();
  const bool leader = unit->formationRole == FormationRole::Leader;
  if (formation->formationState == FormationState::WaitingForCheckIns && slot) {
    const glm::vec3 place = slot->object().position();
    // Leader and members alike head for their places here. The call also sets _currentSpeed, which
    // the check-in test after it reads.
    UpdateFormationMemberMovement(place, kGatheringSpeedFactor * _speed, false);
    if (CheckIfUnitHasReachedPosition(place, _currentSpeed, kCheckInThreshold))
      slot->unitCheckedIn = true;
  } else if (formation->formationState == FormationState::Ready) {
    if (leader) {
      LeaderStep();
    } else if (slot) {
      UpdateFormationMemberMovement(slot->object().position(), _speed, true);
    }
  }
  // Besides the distance test in UpdateMovement, a member arrives when its leader has reached the
  // objective, and a leader when it is within the stopping distance.
  if (!leader) {
    const AIUnit* head = formation->leader.TryGet();
    if (head && head->state == AIUnitState::ReachedObjective) {
      hasReachedDestination = true;
      _isEnroute = false;
    }
  } else if (_targetTransform && CheckIfUnitHasReachedPosition(_currentTargetPosition,
                                                               _currentSpeed, _stoppingDistance)) {
    hasReachedDestination = true;
    _isEnroute = false;
  }
}

void AStarMovementController::UpdateFormationMemberMovement(glm::vec3 point, float speed,
                                                            bool constrainTo2D) {
  _currentSpeed = speed;
  SteerStraightAt(point, speed, constrainTo2D);
}

void AStarMovementController::MoveAlongPath() {
  if (repathInterval != 0 && timeToNextRepath <= 0) {
    SearchPath();
    return;
  }
  timeToNextRepath -= engine::Time::frameTime();
  state = State::MovingAlongPath;
  const int points = static_cast<int>(_path.corners.size());
  // Past the last point there is nothing to steer at, but the countdown has already run, so with a
  // non-zero interval a new search still comes due.
  if (currentWaypoint >= points) {
    if (debug)
      engine::log::Debug(
          "AStarMovementController on: {} Has reached the end of its path and the MoveAlong() is "
          "returning",
          object().name());
    return;
  }
  // At speed 50 and a physics step of 0.02 seconds the threshold is 1 unit. With a much smaller
  // one the unit could step over a point without being counted as there.
  waypointDistanceThreshold = _speed * engine::Time::physicsStepTime();
  glm::vec3 point = _path.corners[currentWaypoint];
  // Heights along the path are ignored: the unit keeps its own, and the distance to the point is
  // horizontal.
  point.y = object().position().y;
  _currentSpeed = _speed;
  SteerStraightAt(point, _speed, false);
  distanceToWaypointNext = glm::distance(object().position(), point);
  // At most one point is passed per call, so closely spaced points take several steps.
  if (distanceToWaypointNext < waypointDistanceThreshold) ++currentWaypoint;
}

}  // namespace game
