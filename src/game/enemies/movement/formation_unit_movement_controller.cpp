/*
 * Runs a unit's move as a small state machine on top of the path follower. `MoveTo` picks between
 * gathering with the group and going alone; arrival callbacks and `UpdateMovement` then advance
 * the state. The group is the meeting point: units check in with it, wait for it to become ready,
 * and members learn from its `hasReachedDestiantion` that the leader has arrived. `_slot`
 * remembers the place the unit was last sent to, so that a change of place can be noticed.
 */
#include "game/enemies/movement/formation_unit_movement_controller.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/units/ai_unit.h"

namespace game {

namespace {

constexpr float kNoStoppingDistance = -99;  // until the first single move gives one

}  // namespace

void FormationUnitMovementController::Describe(
    engine::Type<FormationUnitMovementController>& type) {
  using C = FormationUnitMovementController;
  type.Field("state", &C::state)
      .Field("astarGraphNumber", &C::astarGraphNumber, "graph mask")
      .Field("formationPositionStoppingThreshold", &C::formationPositionStoppingThreshold, "units")
      .Field("formationGroupingSpeedFactor", &C::formationGroupingSpeedFactor,
             "share of the unit's speed")
      .Field("unitTarget", &C::unitTarget)
      .Field("hasReachedFormationPosition", &C::hasReachedFormationPosition);
}
REGISTER_COMPONENT(FormationUnitMovementController, FollowerMovementController);

// Clears what an earlier life of the unit left behind, so that the first `MoveTo` starts from
// `Idle` with no target or place.
void FormationUnitMovementController::OnEnable() {
  Reset();
  unitTarget = nullptr;
  _slot = nullptr;
  state = State::Idle;
  _maintainDynamicPosition = false;
  _customStoppingDistance = kNoStoppingDistance;
  _speed = 0;
}

void FormationUnitMovementController::OnDisable() {
  FollowerMovementController::OnDisable();
  state = State::Idle;
}

Formation* FormationUnitMovementController::unitFormation() const {
  const AIUnit* unit = aiUnit();
  return unit ? unit->formation.TryGet() : nullptr;
}

FormationPosition* FormationUnitMovementController::unitSlot() const {
  const AIUnit* unit = aiUnit();
  return unit ? unit->formationPosition.TryGet() : nullptr;
}

void FormationUnitMovementController::MoveTo(engine::SceneObject* targetTransform,
                                             float stoppingDistance, float velocity,
                                             bool moveInFormation, bool maintainDynamicPosition) {
  _isEnroute = true;
  unitTarget = targetTransform;
  _targetTransform = targetTransform;
  hasReachedDestination = false;
  _moveInFormation = moveInFormation;
  _maintainDynamicPosition = maintainDynamicPosition;
  _customStoppingDistance = stoppingDistance;
  _speed = velocity;
  // Moving in formation takes both a group and a place in it; if either is missing, the unit goes
  // on alone below.
  if (moveInFormation && unitFormation() && unitSlot()) {
    FormationSetup();
    return;
  }
  if (moveInFormation) {
    // Sent as part of a group that it does not (or no longer) belong to: it goes alone at its
    // own pace; the arguments of a move in formation are not meant for it.
    if (const AIUnit* unit = aiUnit()) {
      _customStoppingDistance = unit->stoppingDistance;
      _speed = unit->speed;
    }
  }
  SingleUnitSetup();
}

void FormationUnitMovementController::FormationSetup() {
  state = State::MovingIntoFormationPosition;
  hasReachedFormationPosition = false;
  // Recorded before the check for null: if the unit has lost its place, `_slot` becomes null as
  // well, and `UpdateMovement` does not call this again on every step but waits until a place is
  // given.
  _slot = unitSlot();
  FormationPosition* slot = _slot.TryGet();
  const AIUnit* unit = aiUnit();
  if (!slot || !unit) return;
  // With the default factor of 0.5, a unit of speed 10 gathers at 5 units a second and counts as
  // there within the default threshold of 1.
  PathFollowerMove(&slot->object(), formationGroupingSpeedFactor * unit->speed,
                   formationPositionStoppingThreshold,
                   [this](engine::SceneObject* reached) { OnSlotReached(reached); });
}

// Checks the unit out of its group first, then forgets the place. In the resulting state
// `UpdateMovement` returns at once, so later changes in the group do not steer this move; only the
// arrival callback ends it.
void FormationUnitMovementController::SingleUnitSetup() {
  if (Formation* formation = unitFormation()) formation->CheckOut(aiUnit());
  hasReachedFormationPosition = false;
  _slot = nullptr;
  state = State::MovingAsSingleUnit;
  PathFollowerMove(unitTarget.TryGet(), _speed, _customStoppingDistance,
                   [this](engine::SceneObject* reached) { OnSingleUnitArrived(reached); });
}

void FormationUnitMovementController::OnSlotReached(engine::SceneObject* reached) {
  AIUnit* unit = aiUnit();
  if (unit && unit->formationRole == FormationRole::Leader) PathFollowerMovePause();
  lastReachedWaypoint = reached;
  state = State::InFormationPositionWaitingToMove;
  hasReachedFormationPosition = true;
  // Checking in comes last, so that the state and `hasReachedFormationPosition` are already up to
  // date when the group is called.
  if (Formation* formation = unitFormation()) formation->CheckIn(unit);
}

void FormationUnitMovementController::OnLeaderArrived(engine::SceneObject* reached) {
  lastReachedWaypoint = reached;
  // This is how members hear of the arrival: in `MovingAsMember` they poll this flag of the group.
  if (Formation* formation = unitFormation()) formation->hasReachedDestiantion = true;
  hasReachedDestination = true;
  if (!_maintainDynamicPosition) PathFollowerMovePause();
}

void FormationUnitMovementController::OnSingleUnitArrived(engine::SceneObject* reached) {
  lastReachedWaypoint = reached;
  hasReachedDestination = true;
  if (!_maintainDynamicPosition) PathFollowerMovePause();
}

void FormationUnitMovementController::UpdateMovement() {
  // These two states take no part in the formation protocol, so the checks of group and place
  // below must not touch them.
  if (state == State::Idle || state == State::MovingAsSingleUnit) return;
  Formation* formation = unitFormation();
  if (!formation) return;
  // Promoted to leader, or handed another place: gather there before going on.
  if (unitSlot() != _slot.Peek()) {
    FormationSetup();
    return;
  }
  switch (state) {
    // The wait is polled on each physics step, so the unit sets off on the first step that finds
    // the group ready.
    case State::InFormationPositionWaitingToMove:
      if (formation->formationState == FormationState::Ready) StartMovingWithFormation();
      break;
    case State::MovingAsMember:
      // Covers a promotion that leaves the unit at the same place, which the comparison with
      // `_slot` above cannot notice.
      if (aiUnit()->formationRole == FormationRole::Leader) {
        FormationSetup();
      } else if (formation->hasReachedDestiantion) {
        // The state stays `MovingAsMember`, so the unit goes on following its place after
        // reporting arrival.
        hasReachedDestination = true;
      }
      break;
    // `MovingAsLeader` and `MovingIntoFormationPosition` are ended by the follower's arrival
    // callbacks, so there is nothing to poll.
    default:
      break;
  }
}

void FormationUnitMovementController::StartMovingWithFormation() {
  AIUnit* unit = aiUnit();
  Formation* formation = unitFormation();
  if (unit->formationRole == FormationRole::Leader) {
    // A value left true by the group's last move would make members report arrival while the
    // leader is still on its way.
    formation->hasReachedDestiantion = false;
    state = State::MovingAsLeader;
    PathFollowerMove(unitTarget.TryGet(), unit->speed, unit->stoppingDistance,
                     [this](engine::SceneObject* reached) { OnLeaderArrived(reached); });
    return;
  }
  state = State::MovingAsMember;
  // A place moves along with the group, so the member follows it without end and at stopping
  // distance 0. No arrival handler is set; `UpdateMovement` reports arrival instead.
  if (FormationPosition* slot = unitSlot())
    PathFollowerMoveContinuous(&slot->object(), unit->speed, 0);
}

}  // namespace game
