#pragma once

// The task of a pirate tug: reach the pick-up slot beside a floating obstacle, turn to the slot's
// heading, winch the obstacle in, tow it to the drop-off point on the escorted ship's route, let
// go of it there and go back to its place in the formation. If the ship gets past while the tug
// tows, the tug lets go where it is and fails; if the target ends while the tug is busy
// otherwise, the tug's work counts as done.
//
//   PositionUnit -> WinchBlocker -> LoadBlocker -> StartTowing -> TowingBlocker
//     -> ReleasingBlocker -> StartReturningToFormation -> ReturningToFormation
//     -> InProgressCompleted

#include "engine/scene/enum.h"
#include "engine/scene/routine.h"
#include "game/enemies/ai/stepped_ai_objective.h"

namespace game {

class AIUnit;
class AIUnitMovementController;
class BlockShippingLaneObjectiveTarget;
class Tugboat;

enum class BlockShippingLaneInProgressSubStates {
  PositionUnit = 0,
  WinchBlocker = 1,
  LoadBlocker = 2,
  StartTowing = 3,
  TowingBlocker = 4,
  ReleasingBlocker = 5,
  StartReturningToFormation = 6,
  ReturningToFormation = 7,
  InProgressCompleted = 8,
};
ENUM_NAMES(BlockShippingLaneInProgressSubStates, PositionUnit, WinchBlocker, LoadBlocker,
           StartTowing, TowingBlocker, ReleasingBlocker, StartReturningToFormation,
           ReturningToFormation, InProgressCompleted);

class BlockShippingLaneObjective : public SteppedAIObjective {
 public:
  using InProgressSubStates = BlockShippingLaneInProgressSubStates;

  StartingStateSubStates startingStateSubState = StartingStateSubStates::StandingBy;
  InProgressSubStates inProgressSubStates = InProgressSubStates::PositionUnit;
  float dockingStoppingDistance = 20;  ///< Units.

  void Initialize() override;
  void CheckObjectiveStatus() override;
  void TransitionToFailedState();
  void TransitionToCompletedState();
  void AbortedState() { unitObjectiveState = ObjectiveState::Aborted; }
  void Reset() { inProgressSubStates = InProgressSubStates::PositionUnit; }
  void CompletedState() {}
  engine::SceneObject* slot() const { return _slot.TryGet(); }

  static void Describe(engine::Type<BlockShippingLaneObjective>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void StartingStep() override;
  void InProgressStep() override;
  void WinchBlocker();
  void LetGoOfTarget();

  engine::Ref<AIUnitMovementController> _movementController;
  engine::Ref<AIUnit> _aiUnit;
  engine::Ref<BlockShippingLaneObjectiveTarget> _shippingLaneBlockerObjectiveTarget;
  engine::Ref<Tugboat> _tugboat;
  engine::Ref<engine::SceneObject> _slot;
  bool attemptSuccesful = false;
};

}  // namespace game
