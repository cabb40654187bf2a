#pragma once

// Moves a unit by its path follower with the whole formation protocol: on a move in formation
// the unit first gathers at its place in the group and checks in, waits there until every place
// is taken, and then either leads (the leader heads for the destination) or keeps its place
// behind the leader (a member). A unit that is sent somewhere on its own, or has no formation,
// leaves the group and heads there singly.
//
//   Idle -> MovingIntoFormationPosition -> InFormationPositionWaitingToMove
//        -> MovingAsLeader | MovingAsMember
//   Idle -> MovingAsSingleUnit
//
// A member that is promoted to leader, or is given another place, gathers again at its new
// place. Only this controller sets `lastReachedWaypoint`: at the slot, and at the destination.
// It reads `MoveTo`'s second argument as the stopping distance and the third as the speed; a
// move in formation uses the unit's own `speed` and `stoppingDistance` instead.

#include "engine/scene/enum.h"
#include "game/enemies/movement/follower_movement_controller.h"

namespace game {

class Formation;
class FormationPosition;

enum class FormationUnitMovementState {
  Idle = 0,
  MovingAsLeader = 1,
  MovingAsMember = 2,
  MovingIntoFormationPosition = 3,
  InFormationPositionWaitingToMove = 4,
  MovingAsSingleUnit = 5,
};
ENUM_NAMES(FormationUnitMovementState, Idle, MovingAsLeader, MovingAsMember,
           MovingIntoFormationPosition, InFormationPositionWaitingToMove, MovingAsSingleUnit);

class FormationUnitMovementController : public FollowerMovementController {
 public:
  using State = FormationUnitMovementState;

  State state = State::Idle;
  int astarGraphNumber = 1;  ///< Kept for the templates; the follower has its own.
  float formationPositionStoppingThreshold = 1;  ///< Units from its place that count as there.
  float formationGroupingSpeedFactor = 0.5f;     ///< Share of the unit's speed while gathering.
  engine::Ref<engine::SceneObject> unitTarget;   ///< Where the current move leads.
  bool hasReachedFormationPosition = false;

  void MoveTo(engine::SceneObject* targetTransform, float stoppingDistance, float velocity,
              bool moveInFormation, bool maintainDynamicPosition) override;

  static void Describe(engine::Type<FormationUnitMovementController>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateMovement() override;

 private:
  void FormationSetup();
  void SingleUnitSetup();
  void StartMovingWithFormation();
  void OnSlotReached(engine::SceneObject* reached);
  void OnLeaderArrived(engine::SceneObject* reached);
  void OnSingleUnitArrived(engine::SceneObject* reached);
  Formation* unitFormation() const;
  FormationPosition* unitSlot() const;

  engine::Ref<FormationPosition> _slot;  ///< The place this unit is gathering at or keeping.
  float _customStoppingDistance = -99;
  float _speed = 0;
  bool _maintainDynamicPosition = false;
  bool _moveInFormation = false;
};

}  // namespace game
