/*
 * Takes a helicopter through lifting one crate off a cargo ship. `Initialize` binds the target and
 * its ship; after `Execute`, the base routine calls `StartingStep`, which obtains a slot and docks
 * at it, and then `InProgressStep`, which works the winch. Meanwhile `Update` holds the helicopter
 * at the slot. The slot and the pursuer entry are kept by the target, so they are given back
 * through `ResetLoading` after a lift, or `LetGoOfTarget` on a new target or on disabling.
 */
#include "game/enemies/aircraft/cargo_lift_objective.h"

#include <fmt/format.h>

#include "engine/math/rotation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/enemies/aircraft/pirate_helicopter.h"
#include "game/enemies/movement/ai_unit_movement_controller.h"
#include "game/enemies/targets/cargo_lift_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/world/cargo/cargo_slot.h"
#include "game/world/navigation/waypoint_ai.h"
#include "game/world/scene/parent_game_object.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

// False without a mission manager, so a lift can also run in a scene that has none.
bool ContentComplete() {
  const MissionManager* manager = LevelSystems::MissionManager();
  return manager && manager->state == MissionManager::State::ContentComplete;
}

}  // namespace

void CargoLiftObjective::Describe(engine::Type<CargoLiftObjective>& type) {
  using C = CargoLiftObjective;
  type.Field("startingStateSubState", &C::startingStateSubState)
      .Field("inProgressSubState", &C::inProgressSubState)
      .Field("adjustSlotPosition", &C::adjustSlotPosition)
      .Field("dockingStoppingDistance", &C::dockingStoppingDistance, "units");
}
REGISTER_COMPONENT(CargoLiftObjective, SteppedAIObjective);

void CargoLiftObjective::OnCreate() {
  _aiUnit = GetComponent<AIUnit>();
  _movementController = GetComponent<AIUnitMovementController>();
  _pirateHelicopter = GetComponent<PirateHelicopter>();
}

// Call it after `aiObjectiveTarget` is set. The order inside matters: letting go needs the old
// target and `_slot`, and the status check near the end needs the new `_cargoShip`.
void CargoLiftObjective::Initialize() {
  // A slot or pursuer entry of an earlier target must not be carried over to the new one.
  LetGoOfTarget();
  engine::SceneObject* target = aiObjectiveTarget ? &aiObjectiveTarget->object() : nullptr;
  objectiveTargetGameObject = target;
  _cargoLiftObjectiveTarget = target ? target->GetComponent<CargoLiftObjectiveTarget>() : nullptr;
  CargoLiftObjectiveTarget* lift = _cargoLiftObjectiveTarget.TryGet();
  _cargoShip = lift ? lift->cargoShip.TryGet() : nullptr;
  _cargoShipWaypointAI = _cargoShip ? _cargoShip->GetComponent<WaypointAI>() : nullptr;
  _aiUnit = GetComponent<AIUnit>();
  _movementController = GetComponent<AIUnitMovementController>();
  _pirateHelicopter = GetComponent<PirateHelicopter>();
  if (PirateHelicopter* helicopter = _pirateHelicopter.TryGet();
      helicopter && helicopter->carryingCargo)
    helicopter->UnloadCargo();
  // A routine still running for the earlier target ends when it next finds this state.
  unitObjectiveState = ObjectiveState::NotStarted;
  startingStateSubState = StartingStateSubStates::StandingBy;
  inProgressSubState = InProgressSubStates::StartCargoLift;
  CheckObjectiveStatus();
  _dockingPositionOffset = glm::vec3(0);
}

// A ship is worth pursuing while it exists, has cargo, is not boarded and has not sunk. A lost
// reference counts as obsolete, as does a `cargoLevel` of 0.
void CargoLiftObjective::CheckObjectiveStatus() {
  const CargoShip* ship = _cargoShip.TryGet();
  const bool remains = ship && ship->cargoLevel > 0 && !ship->boardedByPirates() &&
                       !AIObjectiveTarget::HasSunk(ship);
  objectiveTargetStatus = remains ? ObjectiveTargetStatus::ObjectiveRemains
                                  : ObjectiveTargetStatus::ObjectiveIsObsolete;
}

float CargoLiftObjective::ShipSpeed() const {
  const WaypointAI* navigation = _cargoShipWaypointAI.TryGet();
  return navigation ? navigation->CurrentVelocity() : 0;
}

// Advances at most one sub-state per call. A refused request passes through `ReqestingSlot` and
// `NoSlotsAvailable` back to `StandingBy`, so the slot is asked for again every third frame.
void CargoLiftObjective::StartingStep() {
  // Tested only while starting: `InProgressStep` has no such check, so a lift that has begun is
  // carried through.
  if (objectiveTargetStatus == ObjectiveTargetStatus::ObjectiveIsObsolete || ContentComplete()) {
    unitObjectiveState = ObjectiveState::Aborted;
    return;
  }
  CargoLiftObjectiveTarget* target = _cargoLiftObjectiveTarget.TryGet();
  AIUnitMovementController* mover = _movementController.TryGet();
  const float unitSpeed = _aiUnit ? _aiUnit->speed : 0;
  switch (startingStateSubState) {
    case StartingStateSubStates::StandingBy:
      startingStateSubState = StartingStateSubStates::ReqestingSlot;
      if (target) {
        // The answer is kept in `attemptSuccesful` and judged in the next step, under
        // `ReqestingSlot`.
        _slot = target->RequestSlot(&object());
        attemptSuccesful = static_cast<bool>(_slot);
      }
      break;
    case StartingStateSubStates::ReqestingSlot:
      if (attemptSuccesful) {
        startingStateSubState = StartingStateSubStates::SlotGranted;
      } else {
        if (debug) engine::log::Debug("Could not start Boarding as it is already busy");
        startingStateSubState = StartingStateSubStates::NoSlotsAvailable;
      }
      break;
    case StartingStateSubStates::NoSlotsAvailable:
      startingStateSubState = StartingStateSubStates::StandingBy;
      break;
    case StartingStateSubStates::SlotGranted: {
      engine::SceneObject* slot = _slot.TryGet();
      // The slot object can be gone by the frame after it was granted; the task then asks again.
      if (!slot) {
        startingStateSubState = StartingStateSubStates::StandingBy;
        break;
      }
      // Moves the slot itself to the helicopter's height, so the approach is level and `Update`
      // later holds that height.
      if (adjustSlotPosition) {
        glm::vec3 at = slot->position();
        at.y = object().position().y;
        slot->SetPosition(at);
      }
      // The ship's speed is added so that the helicopter gains on a moving ship: a unit speed of
      // 20 and a ship at 6 give 0.5 * 20 + 6 = 16.
      if (mover)
        mover->MoveTo(slot, dockingStoppingDistance, 0.5f * unitSpeed + ShipSpeed(), false, false);
      startingStateSubState = StartingStateSubStates::Docking;
      break;
    }
    case StartingStateSubStates::Docking:
      // The gap left on arrival is stored as the offset that `Update` shrinks, so the helicopter
      // does not jump onto the slot.
      if (mover && mover->hasReachedDestination) {
        if (const engine::SceneObject* slot = _slot.TryGet())
          _dockingPositionOffset = slot->position() - object().position();
        if (debug)
          engine::log::Debug("CargoLiftObjective on Unit{} has docked Offset: {}", object().name(),
                             fmt::format("({}, {}, {})", _dockingPositionOffset.x,
                                         _dockingPositionOffset.y, _dockingPositionOffset.z));
        startingStateSubState = StartingStateSubStates::Docked;
      }
      break;
    case StartingStateSubStates::Docked:
      if (target) target->InProgress(&object());
      unitObjectiveState = ObjectiveState::InProgress;
      startingStateSubState = StartingStateSubStates::StartingStateCompleted;
      break;
    default:
      break;
  }
}

// Follows the slot as the ship moves, and only while in progress. The offset is halved in each
// update, so a gap of 8 becomes 4, 2, then 1, and the helicopter closes in on the slot.
void CargoLiftObjective::Update() {
  const engine::SceneObject* slot = _slot.TryGet();
  if (unitObjectiveState != ObjectiveState::InProgress || !slot) return;
  _dockingPositionOffset *= 0.5f;
  // Only a unit with a rigid body is moved; the rotation below is applied either way.
  if (GetComponent<engine::RigidBody>())
    object().SetPosition(slot->position() - _dockingPositionOffset);
  // The frame time serves as the blend fraction: a frame of 0.02 s turns the helicopter by 2% of
  // the angle that remains.
  object().SetRotation(
      engine::Slerp(object().rotation(), slot->rotation(), engine::Time::frameTime()));
}

// Runs the winch down and up again, and waits in `LoweringWinch` and `LiftingCargo` until
// `winchInUse` is false.
void CargoLiftObjective::InProgressStep() {
  CargoLiftObjectiveTarget* target = _cargoLiftObjectiveTarget.TryGet();
  PirateHelicopter* helicopter = _pirateHelicopter.TryGet();
  if (!helicopter) return;
  switch (inProgressSubState) {
    case InProgressSubStates::StartCargoLift:
      // Another helicopter's departure may have ended the work meanwhile.
      if (target && target->objectiveTargetState != ObjectiveState::InProgress)
        target->InProgress(&object());
      // `LoweringWinch` is left as soon as `winchInUse` is false, so the winch has to count as in
      // use by the next step.
      helicopter->LowerWinch();
      inProgressSubState = InProgressSubStates::LoweringWinch;
      break;
    case InProgressSubStates::LoweringWinch:
      if (!helicopter->winchInUse) inProgressSubState = InProgressSubStates::ReadyToClamp;
      break;
    case InProgressSubStates::ReadyToClamp: {
      const engine::SceneObject* slot = _slot.TryGet();
      const CargoSlot* place = slot ? slot->GetComponent<CargoSlot>() : nullptr;
      engine::SceneObject* crate = place ? place->cargoObject.TryGet() : nullptr;
      // A winch that found nothing below has no crate in its clamp, whatever the slot holds.
      if (crate && helicopter->winchReachedCargo()) {
        if (ParentGameObject* parenting = crate->GetComponent<ParentGameObject>())
          parenting->Parent();
        helicopter->ClampCargo(crate);
      } else if (debug) {
        engine::log::Debug("{}Could not ClampCargo cargo", object().name());
      }
      // Raised with or without a crate, so a miss also runs on to `Completed`, with nothing
      // loaded.
      helicopter->RaiseWinch();
      inProgressSubState = InProgressSubStates::LiftingCargo;
      break;
    }
    case InProgressSubStates::LiftingCargo:
      if (!helicopter->winchInUse) {
        // Loading comes first: it needs `_slot`, which `ResetLoading` clears, and `ResetLoading`
        // reads `carryingCargo` to decide what becomes of the slot.
        ExecuteLoad();
        ResetLoading();
        unitObjectiveState = ObjectiveState::Completed;
        inProgressSubState = InProgressSubStates::CargoLoaded;
      }
      break;
    case InProgressSubStates::CargoLoaded:
      break;
  }
}

void CargoLiftObjective::ExecuteLoad() {
  CargoShip* ship = _cargoShip.TryGet();
  engine::SceneObject* slot = _slot.TryGet();
  PirateHelicopter* helicopter = _pirateHelicopter.TryGet();
  // Only a crate in the clamp leaves the ship: one the winch missed stays aboard and counted.
  const CargoSlot* place = slot ? slot->GetComponent<CargoSlot>() : nullptr;
  // The test that the slot has a crate matters: without it an empty slot and an empty clamp would
  // compare equal.
  const bool clamped = helicopter && place && place->cargoObject &&
                       helicopter->cargoGameObject.Peek() == place->cargoObject.Peek();
  engine::SceneObject* crate =
      ship && slot && clamped ? ship->UnloadCargoObjectFromSlot(*slot) : nullptr;
  // Called with null when no crate was taken off the ship.
  if (helicopter) helicopter->LoadCargo(crate);
  // Counts finished attempts, whether or not a crate came along.
  if (CargoLiftObjectiveTarget* target = _cargoLiftObjectiveTarget.TryGet())
    ++target->stats.numberOfPursuersThatCompletedTheirMission;
}

// The slot is deactivated only when the helicopter carries cargo, so one whose crate was missed
// stays active. `_slot` is cleared last, and from then on `Update` no longer holds the helicopter.
void CargoLiftObjective::ResetLoading() {
  CargoLiftObjectiveTarget* target = _cargoLiftObjectiveTarget.TryGet();
  engine::SceneObject* slot = _slot.TryGet();
  if (slot && target) target->ReleaseLoadingSlot(slot);
  if (target) target->RemovePursuer(&object());
  const PirateHelicopter* helicopter = _pirateHelicopter.TryGet();
  if (slot && target && helicopter && helicopter->carryingCargo) target->DeActivateSlot(slot);
  _slot = nullptr;
}

// Gives up the claim without deactivating the slot, as no crate has been taken. With no target
// bound it only clears `_slot`, so it can be called before the first assignment and after a
// finished lift.
void CargoLiftObjective::LetGoOfTarget() {
  if (CargoLiftObjectiveTarget* target = _cargoLiftObjectiveTarget.TryGet()) {
    target->RemovePursuer(&object());
    target->ReleaseLoadingSlot(_slot.TryGet());
  }
  _slot = nullptr;
}

void CargoLiftObjective::OnDisable() {
  // Shot down with the crate in the clamp but not yet aboard: it goes back on deck.
  if (inProgressSubState == InProgressSubStates::LiftingCargo &&
      unitObjectiveState == ObjectiveState::InProgress)
    if (const engine::SceneObject* slot = _slot.TryGet())
      if (CargoSlot* place = slot->GetComponent<CargoSlot>()) place->PlaceCargoObject(true);
  // Comes after the crate is put back, which needs `_slot`, and before the target reference is
  // cleared, through which the slot is returned.
  LetGoOfTarget();
  _cargoLiftObjectiveTarget = nullptr;
  aiObjectiveTarget = nullptr;
  unitObjectiveState = ObjectiveState::NotStarted;
}

}  // namespace game
