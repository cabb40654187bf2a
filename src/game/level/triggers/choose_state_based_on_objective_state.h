#pragma once

// Chooses between two state changes once, when enabled: one when an objective (or the player's
// helicopter) is in a given state, the other when it is not. The change itself is made at the
// end of that frame; the choice stands even if the state changes meanwhile.

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/triggers/objective_state.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

class GameObjectStateMachine;
class PlayerObjective;

/// The two branches and the deferred change that both choosers share.
class ChooseStateBase : public engine::Component {
 public:
  std::string newStateIfTrue;  ///< Empty: the machine's next state.
  engine::Ref<GameObjectStateMachine> targetStateMachineForTrue;
  std::string newStateIfFalse;
  engine::Ref<GameObjectStateMachine> targetStateMachineForFalse;

  static void Describe(engine::Type<ChooseStateBase>& type);

 protected:
  void Choose(bool condition);
  virtual void MissingMachine() const {}

  bool _stateChangeExecuted = false;

 private:
  engine::Routine ChangeAtEndOfFrame(std::string name, engine::Ref<GameObjectStateMachine> machine);
};

class ChooseStateBasedOnObjectiveState : public ChooseStateBase {
 public:
  ObjectiveState triggerState = ObjectiveState::NotStarted;
  engine::Ref<PlayerObjective> playerObjective;

  static void Describe(engine::Type<ChooseStateBasedOnObjectiveState>& type);

 protected:
  void OnEnable() override;
};

class ChooseStateBasedOnPlayerVehicleState : public ChooseStateBase {
 public:
  VehicleState triggerState = VehicleState::Preloaded;
  engine::Ref<PlayerVehicle> playerVehicle;  ///< The current helicopter, taken when enabled.

  static void Describe(engine::Type<ChooseStateBasedOnPlayerVehicleState>& type);

 protected:
  void OnEnable() override;
  void MissingMachine() const override;
};

}  // namespace game
