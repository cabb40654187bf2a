/*
 * Moves a unit in formation by giving orders to the path follower of its base class. MoveTo sends
 * the unit to its place; UpdateMovement checks it in there and waits for the formation to become
 * Ready. The leader then heads for the real target and carries the formation object with it, while
 * members keep following their places. Arrival passes through the formation: the leader's callback
 * sets a shared flag, and the members read it.
 */
#include "game/enemies/movement/a_star_movement_controller_2.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/units/ai_unit.h"

namespace game {

namespace {

constexpr float kMemberEndDistance = 1;  // units

}  // namespace

void AStarMovementController2::Describe(engine::Type<AStarMovementController2>& type) {
  using C = AStarMovementController2;
  type.Field("debug", &C::debug)
      .Field("movementType", &C::movementType)
      .Field("state", &C::state)
      .Field("astarGraphNumber", &C::astarGraphNumber, "graph mask")
      .Field("formationPositionStoppingThreshold", &C::formationPositionStoppingThreshold, "units")
      .Field("turningSpeedInDegreesPerFrame", &C::turningSpeedInDegreesPerFrame, "not read");
}
REGISTER_COMPONENT(AStarMovementController2, FollowerMovementController);

Formation* AStarMovementController2::unitFormation() const {
  const AIUnit* unit = aiUnit();
  return unit ? unit->formation.TryGet() : nullptr;
}

void AStarMovementController2::MoveTo(engine::SceneObject* targetTransform, float speed,
                                      float stoppingDistance, bool moveInFormation, bool) {
  if (debug)
    engine::log::Debug("AStarMovementController on: {} has recieved a call to MoveTo: Target = {}",
                       object().name(),
                       targetTransform ? targetTransform->name() : std::string("none"));
  // Kept apart because the first order goes to the unit's place; the leader is sent to this target
  // only when the formation is Ready.
  _actualTarget = targetTransform;
  _targetTransform = targetTransform;
  _isEnroute = true;
  hasReachedDestination = false;
  _stoppingDistance = stoppingDistance;
  _speed = speed;
  if (!moveInFormation) {
    movementType = MovementType::SingleUnitMovement;
    return;
  }
  movementType = MovementType::FormationMovement;
  state = State::MovingIntoFormationPosition;
  const AIUnit* unit = aiUnit();
  if (const FormationPosition* slot = unit ? unit->formationPosition.TryGet() : nullptr)
    PathFollowerMoveContinuous(&slot->object(), _speed, formationPositionStoppingThreshold);
}

void AStarMovementController2::OnDisable() {
  FollowerMovementController::OnDisable();
  // Idle makes UpdateMovement return before it touches the formation.
  state = State::Idle;
}

void AStarMovementController2::UpdateMovement() {
  const engine::SceneObject* target = _actualTarget.TryGet();
  AIUnit* unit = aiUnit();
  if (target && unit) {
    _currentTargetPosition = target->position();
    if (unit->restrictTo2D) _currentTargetPosition.y = object().position().y;
  }
  if (state == State::Idle || movementType == MovementType::SingleUnitMovement || !unit) return;
  Formation* formation = unitFormation();
  if (!formation) return;
  FormationPosition* slot = unit->formationPosition.TryGet();
  switch (state) {
    case State::MovingAsLeader:
      // The places belong to the formation object, so moving it with the leader also moves the
      // points that the members follow.
      formation->object().SetPosition(object().position());
      break;
    case State::MovingIntoFormationPosition:
      // The follower stops at the threshold itself; its speed gives the test the slack it needs.
      if (slot && CheckIfUnitHasReachedPosition(slot->object().position(), _speed,
                                                formationPositionStoppingThreshold))
        formation->CheckIn(unit);
      // Until the group is Ready the unit stays in this state and checks in again on each step
      // that finds it near its place.
      if (formation->formationState != FormationState::Ready) break;
      if (unit->formationRole == FormationRole::Leader) {
        // Leaving the gathering state makes the order that follows a one-time one. It uses the
        // unit's own speed, while members keep the speed given to MoveTo.
        state = State::MovingAsLeader;
        PathFollowerMove(_actualTarget.TryGet(), unit->speed, _stoppingDistance,
                         [this](engine::SceneObject*) { OnLeaderArrived(); });
      } else if (slot) {
        state = State::MovingAsMember;
        // A continuous order, because the place goes on moving with the group.
        PathFollowerMoveContinuous(&slot->object(), _speed, kMemberEndDistance);
      }
      break;
    case State::MovingAsMember:
      // Formation::Initialize clears this flag, so a group set up again does not start out as
      // arrived.
      if (formation->hasReachedDestiantion) hasReachedDestination = true;
      break;
    default:
      break;
  }
}

void AStarMovementController2::OnLeaderArrived() {
  engine::log::Debug("{}: OnHasReachedDestination", object().name());
  hasReachedDestination = true;
  if (Formation* formation = unitFormation()) formation->hasReachedDestiantion = true;
}

}  // namespace game
