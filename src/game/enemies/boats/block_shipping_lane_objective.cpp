/*
 * Drives a tug through its blocking task as two state machines, each call handling one sub-state.
 * StartingStep asks the target for a slot and docks there, then sets the task to InProgress;
 * InProgressStep turns the tug, winches, tows and releases the obstacle, and sends the tug back to
 * its formation. Both read objectiveTargetStatus, which CheckObjectiveStatus derives from the
 * target's state. Initialize must run after aiObjectiveTarget is set, since it looks up the target
 * that all the steps use. The slot and the pursuer entry held on the target are given back by
 * LetGoOfTarget, on a new Initialize or on disable.
 */
#include "game/enemies/boats/block_shipping_lane_objective.h"

#include <glm/geometric.hpp>

#include "engine/math/rotation.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/enemies/boats/tugboat.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/movement/ai_unit_movement_controller.h"
#include "game/enemies/targets/block_shipping_lane_objective_target.h"
#include "game/enemies/units/ai_unit.h"

namespace game {

namespace {

constexpr float kTurnDegreesPerSecond = 60;
constexpr float kLinedUpDegrees = 3;
// Passed to MoveTo as the stopping distance for both trips after docking; the approach to the slot
// uses dockingStoppingDistance instead.
constexpr float kTowStoppingDistance = 10;  // units from the drop-off point and the formation place
constexpr float kTowingSpeedFactor = 0.75f;

}  // namespace

void BlockShippingLaneObjective::Describe(engine::Type<BlockShippingLaneObjective>& type) {
  using C = BlockShippingLaneObjective;
  type.Field("startingStateSubState", &C::startingStateSubState)
      .Field("inProgressSubStates", &C::inProgressSubStates)
      .Field("dockingStoppingDistance", &C::dockingStoppingDistance, "units");
}
REGISTER_COMPONENT(BlockShippingLaneObjective, SteppedAIObjective);

void BlockShippingLaneObjective::OnCreate() {
  _movementController = GetComponent<AIUnitMovementController>();
  _aiUnit = GetComponent<AIUnit>();
  _tugboat = GetComponent<Tugboat>();
}

void BlockShippingLaneObjective::Initialize() {
  // Has to come first: it needs the old target and slot, and the lines below overwrite the target.
  LetGoOfTarget();
  engine::SceneObject* target = aiObjectiveTarget ? &aiObjectiveTarget->object() : nullptr;
  objectiveTargetGameObject = target;
  _shippingLaneBlockerObjectiveTarget =
      target ? target->GetComponent<BlockShippingLaneObjectiveTarget>() : nullptr;
  _movementController = GetComponent<AIUnitMovementController>();
  _aiUnit = GetComponent<AIUnit>();
  _tugboat = GetComponent<Tugboat>();
  unitObjectiveState = ObjectiveState::NotStarted;
  startingStateSubState = StartingStateSubStates::StandingBy;
  // Reads the target reference set above, so a task without a usable target is obsolete from the
  // start.
  CheckObjectiveStatus();
  inProgressSubStates = InProgressSubStates::PositionUnit;
}

// A missing target counts as ended, just like one that is Completed or Failed, so the steps need
// only look at objectiveTargetStatus.
void BlockShippingLaneObjective::CheckObjectiveStatus() {
  const BlockShippingLaneObjectiveTarget* target = _shippingLaneBlockerObjectiveTarget.TryGet();
  const bool over = !target || target->objectiveTargetState == ObjectiveState::Completed ||
                    target->objectiveTargetState == ObjectiveState::Failed;
  objectiveTargetStatus =
      over ? ObjectiveTargetStatus::ObjectiveIsObsolete : ObjectiveTargetStatus::ObjectiveRemains;
}

// Gets from no slot to docked, one sub-state a call. The slot is requested in StandingBy and the
// answer is read on the next call; a refusal leads back to StandingBy, so a tug that keeps being
// refused asks on every second call.
void BlockShippingLaneObjective::StartingStep() {
  BlockShippingLaneObjectiveTarget* target = _shippingLaneBlockerObjectiveTarget.TryGet();
  AIUnitMovementController* mover = _movementController.TryGet();
  const float unitSpeed = _aiUnit ? _aiUnit->speed : 0;
  switch (startingStateSubState) {
    case StartingStateSubStates::StandingBy:
      startingStateSubState = StartingStateSubStates::ReqestingSlot;
      _slot = target ? target->RequestSlot(&object()) : nullptr;
      attemptSuccesful = static_cast<bool>(_slot);
      break;
    case StartingStateSubStates::ReqestingSlot:
      if (attemptSuccesful) {
        startingStateSubState = StartingStateSubStates::SlotGranted;
      } else {
        if (debug) engine::log::Debug("Could not start Blocking as it is already busy");
        startingStateSubState = StartingStateSubStates::StandingBy;
      }
      break;
    case StartingStateSubStates::SlotGranted:
      // The tug docks at three quarters of its unit speed, so a unit speed of 20 gives 15. Without
      // a slot or a mover no order is given, but the sub-state still moves on to Docking.
      if (engine::SceneObject* slot = _slot.TryGet(); slot && mover)
        mover->MoveTo(slot, dockingStoppingDistance, kTowingSpeedFactor * unitSpeed, false, false);
      startingStateSubState = StartingStateSubStates::Docking;
      break;
    case StartingStateSubStates::Docking:
      if (mover && mover->hasReachedDestination)
        startingStateSubState = StartingStateSubStates::Docked;
      break;
    case StartingStateSubStates::Docked:
      // The target learns that work has begun only now, after the tug has arrived, not when the
      // slot was granted.
      if (target) target->InProgress(&object());
      unitObjectiveState = ObjectiveState::InProgress;
      startingStateSubState = StartingStateSubStates::StartingStateCompleted;
      break;
    default:
      break;
  }
  // Checked after the switch, so an ended target overrides the InProgress that Docked may have set
  // in this same call.
  if (objectiveTargetStatus == ObjectiveTargetStatus::ObjectiveIsObsolete)
    unitObjectiveState = ObjectiveState::Aborted;
}

void BlockShippingLaneObjective::InProgressStep() {
  BlockShippingLaneObjectiveTarget* target = _shippingLaneBlockerObjectiveTarget.TryGet();
  AIUnitMovementController* mover = _movementController.TryGet();
  Tugboat* tug = _tugboat.TryGet();
  const float unitSpeed = _aiUnit ? _aiUnit->speed : 0;
  // The steps win: a target that has ended completes the tug's work, whatever step it is at.
  if (objectiveTargetStatus == ObjectiveTargetStatus::ObjectiveIsObsolete &&
      unitObjectiveState != ObjectiveState::Completed) {
    // A target that fails during the tow is left to the TowingBlocker step below, which ends the
    // task as Failed and not as Completed.
    const bool failedWhileTowing = inProgressSubStates == InProgressSubStates::TowingBlocker &&
                                   target && target->objectiveTargetState == ObjectiveState::Failed;
    if (!failedWhileTowing) TransitionToCompletedState();
  }
  switch (inProgressSubStates) {
    case InProgressSubStates::PositionUnit: {
      const engine::SceneObject* slot = _slot.TryGet();
      if (!slot) break;
      // The angle is taken before this call's turn. With 0.02 second frames a turn is at most 60 *
      // 0.02 = 1.2 degrees: from 4 degrees off, the tug turns to 2.8 and stays in this step; the
      // next call measures 2.8, which is under 3, and goes on to winching.
      const float left = engine::Angle(object().rotation(), slot->rotation());
      object().SetRotation(
          engine::RotateTowards(object().rotation(), slot->rotation(),
                                kTurnDegreesPerSecond * engine::Time::frameTime()));
      if (left < kLinedUpDegrees) inProgressSubStates = InProgressSubStates::WinchBlocker;
      break;
    }
    case InProgressSubStates::WinchBlocker:
      WinchBlocker();
      break;
    case InProgressSubStates::LoadBlocker:
      if (tug && target) tug->LoadCargo(target->blocker.TryGet());
      inProgressSubStates = InProgressSubStates::StartTowing;
      break;
    case InProgressSubStates::StartTowing:
      if (mover && target && target->dropOffPoint)
        mover->MoveTo(target->dropOffPoint.TryGet(), kTowStoppingDistance,
                      kTowingSpeedFactor * unitSpeed, false, false);
      inProgressSubStates = InProgressSubStates::TowingBlocker;
      break;
    case InProgressSubStates::TowingBlocker:
      if (mover && mover->hasReachedDestination)
        inProgressSubStates = InProgressSubStates::ReleasingBlocker;
      // Tested after arrival, so if both happen in one call the task still becomes Failed.
      if (target && target->objectiveTargetState == ObjectiveState::Failed)
        TransitionToFailedState();
      break;
    case InProgressSubStates::ReleasingBlocker:
      // The slot is given back before the reference is cleared, because the target needs to know
      // which one is free. From here on LetGoOfTarget has no slot left to return.
      if (target) target->ReleaseLoadingSlot(_slot.TryGet());
      _slot = nullptr;
      if (tug) tug->UnloadCargo();
      inProgressSubStates = InProgressSubStates::StartReturningToFormation;
      if (target) {
        ++target->stats.numberOfPursuersThatCompletedTheirMission;
        // The target is told last, once the tug has unloaded and the pursuer count has been
        // raised.
        target->BlockerDroppedOff();
      }
      break;
    case InProgressSubStates::StartReturningToFormation: {
      // The place is read when the trip starts. If there is none, no order is given and the next
      // sub-state finishes at once.
      const FormationPosition* place = _aiUnit ? _aiUnit->formationPosition.TryGet() : nullptr;
      if (mover && place)
        mover->MoveTo(&place->object(), kTowStoppingDistance, kTowingSpeedFactor * unitSpeed, false,
                      false);
      inProgressSubStates = InProgressSubStates::ReturningToFormation;
      break;
    }
    case InProgressSubStates::ReturningToFormation:
      // Without a place to go back to, there is nothing to wait for.
      if (!mover || mover->hasReachedDestination || !_aiUnit || !_aiUnit->formationPosition)
        inProgressSubStates = InProgressSubStates::InProgressCompleted;
      break;
    case InProgressSubStates::InProgressCompleted:
      TransitionToCompletedState();
      break;
  }
}

void BlockShippingLaneObjective::WinchBlocker() {
  const BlockShippingLaneObjectiveTarget* target = _shippingLaneBlockerObjectiveTarget.TryGet();
  engine::SceneObject* obstacle = target ? target->blocker.TryGet() : nullptr;
  if (!obstacle) {
    // A target that has ended (the player sank the obstacle) has ended this work too.
    if (unitObjectiveState == ObjectiveState::Completed) return;
    engine::log::Error("BlockShippingLaneObjective on: {}trying to winch blocker but it's null",
                       object().name());
    return;
  }
  const Tugboat* tug = _tugboat.TryGet();
  const float cable = tug ? tug->cargoCableLength : 0;
  const float winchSpeed = tug ? tug->winchSpeed : 0;
  const glm::vec3 towardsTug = object().position() - obstacle->position();
  const float distance = glm::length(towardsTug);
  if (distance <= cable) {
    inProgressSubStates = InProgressSubStates::LoadBlocker;
    return;
  }
  // Along the world's axes, so that a turned obstacle comes straight in.
  const glm::vec3 direction = distance <= 1e-5f ? glm::vec3(0) : towardsTug / distance;
  obstacle->SetPosition(obstacle->position() + direction * winchSpeed * engine::Time::frameTime());
}

// The early return makes repeated calls harmless, and the carryingCargo test keeps a tug that has
// already let go from unloading again.
void BlockShippingLaneObjective::TransitionToFailedState() {
  if (unitObjectiveState == ObjectiveState::Failed) return;
  unitObjectiveState = ObjectiveState::Failed;
  if (Tugboat* tug = _tugboat.TryGet(); tug && tug->carryingCargo) tug->UnloadCargo();
}

void BlockShippingLaneObjective::TransitionToCompletedState() {
  if (unitObjectiveState == ObjectiveState::Completed) return;
  unitObjectiveState = ObjectiveState::Completed;
  // A target that has failed or gone: the tug lets go of what it still holds.
  if (Tugboat* tug = _tugboat.TryGet(); tug && tug->carryingCargo) tug->UnloadCargo();
}

// Works with no target or no slot held, so both Initialize and OnDisable can call it at any stage
// of the task.
void BlockShippingLaneObjective::LetGoOfTarget() {
  if (BlockShippingLaneObjectiveTarget* target = _shippingLaneBlockerObjectiveTarget.TryGet()) {
    target->RemovePursuer(&object());
    target->ReleaseLoadingSlot(_slot.TryGet());
  }
  _slot = nullptr;
}

// The target reference must outlive LetGoOfTarget, which uses it to give back the slot. Afterwards
// aiObjectiveTarget is empty and has to be set again before the next Initialize.
void BlockShippingLaneObjective::OnDisable() {
  LetGoOfTarget();
  _shippingLaneBlockerObjectiveTarget = nullptr;
  aiObjectiveTarget = nullptr;
}

}  // namespace game
