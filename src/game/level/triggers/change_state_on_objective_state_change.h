#pragma once

// Switches a machine once every objective on one object has reached a state: polled each frame,
// or, for completion, counted from the objectives' completion events.

#include <vector>

#include "engine/scene/ref.h"
#include "game/level/triggers/change_state_component_base_class.h"
#include "game/level/triggers/objective_state.h"

namespace game {

class PlayerObjective;

class ChangeStateOnObjectiveStateChange : public ChangeStateComponentBaseClass {
 public:
  ObjectiveState triggerState = ObjectiveState::NotStarted;
  bool countMulticompleteObjectivesNotStartedAsCompleted = true;
  engine::Ref<PlayerObjective> playerObjective;  ///< Every objective on its object is watched.
  bool usePolling = true;

  static void Describe(engine::Type<ChangeStateOnObjectiveStateChange>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnPlayerObjectiveComplete(PlayerObjective* sender);
  void ExecuteStateChange();

  bool _allObjectivesReachedTriggerState = false;
  bool _stateChangeExecuted = false;
  std::vector<engine::Ref<PlayerObjective>> _playerObjectivesOnGameObject;
  std::vector<engine::Ref<PlayerObjective>> _remainingObjectives;
};

}  // namespace game
