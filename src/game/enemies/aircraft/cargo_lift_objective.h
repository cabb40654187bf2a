#pragma once

// The task of a pirate lift helicopter: take a loading slot of a cargo ship, fly to it and hover
// there, lower the winch onto the crate, clamp it, wind it up and carry it off, then report
// success so that the unit flies home with it. Once hovering it no longer minds what happens to
// the ship. Shot down before the crate is loaded, it puts the crate back on deck.
//
//   starting:    StandingBy -> ReqestingSlot -> SlotGranted -> Docking -> Docked
//   in progress: StartCargoLift -> LoweringWinch -> ReadyToClamp -> LiftingCargo -> CargoLoaded

#include <glm/vec3.hpp>

#include "engine/scene/enum.h"
#include "engine/scene/routine.h"
#include "game/enemies/ai/stepped_ai_objective.h"

namespace game {

class AIUnit;
class AIUnitMovementController;
class CargoLiftObjectiveTarget;
class CargoShip;
class PirateHelicopter;
class WaypointAI;

enum class CargoLiftInProgressSubStates {
  StartCargoLift = 0,
  LoweringWinch = 1,
  ReadyToClamp = 2,
  LiftingCargo = 3,
  CargoLoaded = 4,
};
ENUM_NAMES(CargoLiftInProgressSubStates, StartCargoLift, LoweringWinch, ReadyToClamp, LiftingCargo,
           CargoLoaded);

class CargoLiftObjective : public SteppedAIObjective {
 public:
  using InProgressSubStates = CargoLiftInProgressSubStates;

  StartingStateSubStates startingStateSubState = StartingStateSubStates::StandingBy;
  InProgressSubStates inProgressSubState = InProgressSubStates::StartCargoLift;
  bool adjustSlotPosition = true;      ///< Brings the slot up to the helicopter's height.
  float dockingStoppingDistance = 20;  ///< Units.

  void Initialize() override;
  void CheckObjectiveStatus() override;
  void ExecuteLoad();
  void ResetLoading();
  engine::SceneObject* slot() const { return _slot.TryGet(); }

  static void Describe(engine::Type<CargoLiftObjective>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;

 private:
  void StartingStep() override;
  void InProgressStep() override;
  void LetGoOfTarget();
  float ShipSpeed() const;

  engine::Ref<AIUnit> _aiUnit;
  engine::Ref<AIUnitMovementController> _movementController;
  engine::Ref<PirateHelicopter> _pirateHelicopter;
  engine::Ref<game::CargoShip> _cargoShip;
  engine::Ref<WaypointAI> _cargoShipWaypointAI;
  engine::Ref<CargoLiftObjectiveTarget> _cargoLiftObjectiveTarget;
  engine::Ref<engine::SceneObject> _slot;
  glm::vec3 _dockingPositionOffset{0};  ///< Slot minus helicopter when docked; halves a frame.
  bool attemptSuccesful = false;
};

}  // namespace game
