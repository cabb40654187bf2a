/*
 * Takes a boat from asking for a docking slot to being held against the ship's hull until the ship
 * is taken or lost. Initialize resolves the target, its cargo ship and the ship's navigation;
 * StartingStep then negotiates the slot and docks, and InProgressStep keeps the boat on the slot.
 * CheckObjectiveStatus supplies the status that lets StartingStep abort and InProgressStep
 * complete. The slot and the pursuer entry belong to the target and go back through LetGoOfTarget,
 * on a new Initialize or on disable.
 */
#include "game/enemies/boats/boarding_objective.h"

#include <glm/gtx/compatibility.hpp>

#include "engine/math/rotation.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/enemies/movement/ai_unit_movement_controller.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/world/navigation/waypoint_ai.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

// A boat 10 units from a slot that stands still is 4.5 away after one call, then about 2.0, then
// about 0.9. The share is per call and does not depend on the frame time.
constexpr float kStickToHull = 0.55f;  // share of the way to its slot a docked boat moves per frame

// Without a mission manager the content counts as not complete, so boarding can go on.
bool ContentComplete() {
  const MissionManager* manager = LevelSystems::MissionManager();
  return manager && manager->state == MissionManager::State::ContentComplete;
}

}  // namespace

void BoardingObjective::Describe(engine::Type<BoardingObjective>& type) {
  type.Field("startingStateSubState", &BoardingObjective::startingStateSubState)
      .Field("adjustSlotPosition", &BoardingObjective::adjustSlotPosition)
      .Field("dockingStoppingDistance", &BoardingObjective::dockingStoppingDistance, "units")
      .Field("secondPriorityDockingDelay", &BoardingObjective::secondPriorityDockingDelay,
             "game seconds");
}
REGISTER_COMPONENT(BoardingObjective, SteppedAIObjective);

void BoardingObjective::OnCreate() {
  _movementController = GetComponent<AIUnitMovementController>();
  _aiUnit = GetComponent<AIUnit>();
}

void BoardingObjective::Initialize() {
  // A slot or pursuer entry of an earlier target must not be carried over to the new one.
  LetGoOfTarget();
  m_noSlotFollowingTarget = false;
  engine::SceneObject* target = objectiveTargetGameObject.TryGet();
  // An objectiveTargetGameObject that is already set wins; aiObjectiveTarget is only the fallback.
  if (!target && aiObjectiveTarget) target = &aiObjectiveTarget->object();
  objectiveTargetGameObject = target;
  _boardingObjectiveTarget = target ? target->GetComponent<BoardingObjectiveTarget>() : nullptr;
  // Each lookup depends on the one before, so a missing link leaves the later references empty
  // instead of pointing at the earlier target's ship.
  _cargoShip = _boardingObjectiveTarget ? _boardingObjectiveTarget->cargoShip : nullptr;
  _cargoShipWaypointAI = _cargoShip ? _cargoShip->GetComponent<WaypointAI>() : nullptr;
  _movementController = GetComponent<AIUnitMovementController>();
  _aiUnit = GetComponent<AIUnit>();
  unitObjectiveState = ObjectiveState::NotStarted;
  startingStateSubState = StartingStateSubStates::StandingBy;
  m_secondPriorityDocking = false;
  // Comes after the lookups because it judges the target and ship found above.
  CheckObjectiveStatus();
}

// The Peek test separates a ship that was set and has since gone from a target that never had one:
// only the first makes the objective obsolete.
void BoardingObjective::CheckObjectiveStatus() {
  const BoardingObjectiveTarget* target = _boardingObjectiveTarget.TryGet();
  const CargoShip* ship = _cargoShip.TryGet();
  // A ship that has sunk or gone is as good as taken.
  const bool obsolete = !target || target->objectiveTargetState == ObjectiveState::Completed ||
                        (_cargoShip.Peek() && AIObjectiveTarget::HasSunk(ship));
  objectiveTargetStatus = obsolete ? ObjectiveTargetStatus::ObjectiveIsObsolete
                                   : ObjectiveTargetStatus::ObjectiveRemains;
}

// A ship without waypoint navigation counts as standing still.
float BoardingObjective::ShipSpeed() const {
  const WaypointAI* navigation = _cargoShipWaypointAI.TryGet();
  return navigation ? navigation->CurrentVelocity() : 0;
}

// Slots are told apart by their object names alone, so renaming the slot objects changes which
// boats wait.
bool BoardingObjective::IsSecondPrioritySlot(const engine::SceneObject& slot) {
  return slot.name() == "2" || slot.name() == "3";
}

// One sub-state is handled per call. A refused boat alternates between StandingBy and
// ReqestingSlot, and so asks again on every second call.
void BoardingObjective::StartingStep() {
  BoardingObjectiveTarget* target = _boardingObjectiveTarget.TryGet();
  AIUnitMovementController* mover = _movementController.TryGet();
  const float unitSpeed = _aiUnit ? _aiUnit->speed : 0;
  switch (startingStateSubState) {
    case StartingStateSubStates::StandingBy:
      m_secondPriorityDocking = false;
      startingStateSubState = StartingStateSubStates::ReqestingSlot;
      _slot = target ? target->RequestSlot(&object()) : nullptr;
      attemptSuccesful = static_cast<bool>(_slot);
      break;
    case StartingStateSubStates::ReqestingSlot:
      if (attemptSuccesful) {
        if (debug) engine::log::Debug("We got a slot and we can start boarding");
        // The second-priority delay runs from this moment, when the grant is noticed, not from the
        // request one call earlier.
        m_SlotGrantedTime = engine::Time::gameTime();
        startingStateSubState = StartingStateSubStates::SlotGranted;
      } else {
        if (debug) engine::log::Debug("Could not start Boarding as it is already busy");
        startingStateSubState = StartingStateSubStates::StandingBy;
        // The order to follow the ship is given on the first refusal only. The flag stays set
        // through later refusals, so they merely ask again and do not restart the movement.
        if (!m_noSlotFollowingTarget && target && mover)
          mover->MoveTo(&target->object(), dockingStoppingDistance, ShipSpeed(), false, false);
        m_noSlotFollowingTarget = true;
      }
      break;
    case StartingStateSubStates::SlotGranted: {
      engine::SceneObject* slot = _slot.TryGet();
      // The slot object can vanish while a second-priority boat waits; the boat then goes back to
      // asking.
      if (!slot) {
        startingStateSubState = StartingStateSubStates::StandingBy;
        break;
      }
      if (adjustSlotPosition) {
        glm::vec3 at = slot->position();
        // Only the height changes, so the boat does not have to climb or dive to reach its slot.
        at.y = object().position().y;
        slot->SetPosition(at);
      }
      // With a delay of 2.5, a boat granted slot "2" at 100 seconds is still waiting at 102, as
      // 2.0 is less than 2.5, and may dock at 103. Other slots skip the wait.
      const bool waiting =
          IsSecondPrioritySlot(*slot) &&
          engine::Time::gameTime() - m_SlotGrantedTime < secondPriorityDockingDelay;
      if (waiting) {
        // The follow order is given once per grant, at the ship's own speed, so the boat keeps
        // pace without closing in faster; later calls only check the time.
        if (!m_secondPriorityDocking && mover)
          mover->MoveTo(slot, dockingStoppingDistance, ShipSpeed(), false, false);
        m_secondPriorityDocking = true;
        break;
      }
      // Half the boat's speed plus twice the ship's: a boat of 20 behind a ship of 5 docks at 10 +
      // 10 = 20. The ship's speed is read once, when the order is given.
      if (mover)
        mover->MoveTo(slot, dockingStoppingDistance, 0.5f * unitSpeed + 2.0f * ShipSpeed(), false,
                      false);
      startingStateSubState = StartingStateSubStates::Docking;
      break;
    }
    case StartingStateSubStates::Docking:
      if (mover && mover->hasReachedDestination)
        startingStateSubState = StartingStateSubStates::Docked;
      break;
    case StartingStateSubStates::Docked:
      if (target) target->InProgress(&object());
      unitObjectiveState = ObjectiveState::InProgress;
      startingStateSubState = StartingStateSubStates::StartingStateCompleted;
      break;
    default:
      break;
  }
  // Comes after the switch, so an abort overrides an InProgress set by Docked in the same call.
  if (objectiveTargetStatus == ObjectiveTargetStatus::ObjectiveIsObsolete || ContentComplete())
    unitObjectiveState = ObjectiveState::Aborted;
}

void BoardingObjective::InProgressStep() {
  // Closing in by a share of the gap on each call draws the boat smoothly onto a slot that moves
  // and turns. If the slot is gone the boat stays where it is.
  if (const engine::SceneObject* slot = _slot.TryGet()) {
    object().SetRotation(engine::Slerp(object().rotation(), slot->rotation(), kStickToHull));
    object().SetPosition(glm::mix(object().position(), slot->position(), kStickToHull));
  }
  if (objectiveTargetStatus == ObjectiveTargetStatus::ObjectiveIsObsolete)
    TransitionToCompletedState();
}

void BoardingObjective::TransitionToCompletedState() {
  unitObjectiveState = ObjectiveState::Completed;
  // The objective may be obsolete because the target itself has gone, and then there is no count
  // to raise.
  if (BoardingObjectiveTarget* target = _boardingObjectiveTarget.TryGet())
    ++target->stats.numberOfPursuersThatCompletedTheirMission;
  if (const CargoShip* ship = _cargoShip.TryGet(); ship && ship->boardedByPirates())
    engine::log::Info("Cargoship already boarded");
}

void BoardingObjective::LetGoOfTarget() {
  if (BoardingObjectiveTarget* target = _boardingObjectiveTarget.TryGet()) {
    target->RemovePursuer(&object());
    target->ReleaseLoadingSlot(_slot.TryGet());
  }
  _slot = nullptr;
}

void BoardingObjective::OnDisable() {
  // Needs _boardingObjectiveTarget, so it must run before the references are cleared below.
  LetGoOfTarget();
  m_noSlotFollowingTarget = false;
  _boardingObjectiveTarget = nullptr;
  aiObjectiveTarget = nullptr;
}

}  // namespace game
