#pragma once

// Moves a machine on once every objective of a list has held a state for a while: the hold
// restarts whenever one of them leaves it. It fires at most once per enabling.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/triggers/objective_state.h"

namespace game {

class GameObjectStateMachine;
class PlayerObjective;

class ChangeStateOnMultipleObjectivesChangedState : public engine::Component {
 public:
  ObjectiveState triggerState = ObjectiveState::NotStarted;
  float timeRequiredForTriggeredStateToHoldTrue = 2;  ///< Game seconds.
  bool countMulticompleteObjectivesNotStartedAsCompleted = true;
  std::vector<engine::Ref<PlayerObjective>> playerObjectives;
  engine::Ref<GameObjectStateMachine> targetStateMachine;

  /// Every objective is at the trigger state (an empty list is).
  bool AllObjectivesReachedTriggerState() const;

  static void Describe(engine::Type<ChangeStateOnMultipleObjectivesChangedState>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Countdown();
  void ExecuteStateChange();

  bool m_stateChangeExecuted = false;
  bool m_countdownInProgress = false;
};

}  // namespace game
