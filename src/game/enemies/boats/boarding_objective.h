#pragma once

// The task of a boarding boat: ask the ship for a docking slot, dock there and stick to the
// moving hull until the ship has been taken. A boat given one of the second-priority slots ("2"
// and "3") first follows its slot for a while, so that the boats at the first slots get in
// before it. A boat that finds every slot taken follows the ship and keeps asking.
//
//   StandingBy -> ReqestingSlot -> SlotGranted -> Docking -> Docked -> StartingStateCompleted

#include "engine/scene/routine.h"
#include "game/enemies/ai/stepped_ai_objective.h"

namespace game {

class AIUnit;
class AIUnitMovementController;
class BoardingObjectiveTarget;
class CargoShip;
class WaypointAI;

class BoardingObjective : public SteppedAIObjective {
 public:
  StartingStateSubStates startingStateSubState = StartingStateSubStates::StandingBy;
  bool adjustSlotPosition = true;           ///< Brings the slot to the boat's height.
  float dockingStoppingDistance = 20;       ///< Units.
  float secondPriorityDockingDelay = 2.5f;  ///< Game seconds a second-priority boat waits.

  void Initialize() override;
  void CheckObjectiveStatus() override;
  engine::SceneObject* slot() const { return _slot.TryGet(); }

  static void Describe(engine::Type<BoardingObjective>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void StartingStep() override;
  void InProgressStep() override;
  void TransitionToCompletedState();
  /// Gives back what this task holds on its target: its slot and its pursuer entry.
  void LetGoOfTarget();
  float ShipSpeed() const;
  static bool IsSecondPrioritySlot(const engine::SceneObject& slot);

  engine::Ref<AIUnitMovementController> _movementController;
  engine::Ref<AIUnit> _aiUnit;
  engine::Ref<BoardingObjectiveTarget> _boardingObjectiveTarget;
  engine::Ref<game::CargoShip> _cargoShip;
  engine::Ref<WaypointAI> _cargoShipWaypointAI;
  bool attemptSuccesful = false;
  engine::Ref<engine::SceneObject> _slot;
  double m_SlotGrantedTime = 0;  // game seconds
  bool m_secondPriorityDocking = false;
  bool m_noSlotFollowingTarget = false;
};

}  // namespace game
