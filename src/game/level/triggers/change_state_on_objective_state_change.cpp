/*
 * Gathers every objective on the watched object when enabled, then waits for all of them by one of
 * two routes. With polling on, Update compares each objective with the trigger state every frame.
 * With it off, completion events strike objectives from a list of those remaining. Both routes end
 * in ExecuteStateChange, and _stateChangeExecuted limits them to one switch per enabling.
 */
#include "game/level/triggers/change_state_on_objective_state_change.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/triggers/objective_trigger_helpers.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {

void ChangeStateOnObjectiveStateChange::Describe(
    engine::Type<ChangeStateOnObjectiveStateChange>& type) {
  using T = ChangeStateOnObjectiveStateChange;
  type.Field("triggerState", &T::triggerState)
      .Field("countMulticompleteObjectivesNotStartedAsCompleted",
             &T::countMulticompleteObjectivesNotStartedAsCompleted,
             "a repeatable objective back at not started counts as done")
      .Field("playerObjective", &T::playerObjective, "every objective on its object is watched")
      .Field("usePolling", &T::usePolling, "look each frame; off: count completion events");
}
REGISTER_COMPONENT(ChangeStateOnObjectiveStateChange, ChangeStateComponentBaseClass);

void ChangeStateOnObjectiveStateChange::OnEnable() {
  _playerObjectivesOnGameObject.clear();
  // Refilled from empty: a state entered again waits for each objective once, not once per
  // earlier entry.
  _remainingObjectives.clear();
  if (!playerObjective) {
    engine::log::Error(
        "ChangeStateOnObjectiveStateChange on GameObject: {} has no Objective Assigned",
        object().name());
    return;
  }
  for (PlayerObjective* objective : playerObjective->object().GetComponents<PlayerObjective>())
    _playerObjectivesOnGameObject.emplace_back(objective);
  // Two lists are kept because polling reads the full one, while the events use up this copy.
  _remainingObjectives = _playerObjectivesOnGameObject;
  _allObjectivesReachedTriggerState = false;
  _stateChangeExecuted = false;
  if (usePolling) return;
  // Events exist here for completion only. Any other trigger state is logged and the trigger stays
  // idle, since Update does nothing with polling off.
  if (triggerState == ObjectiveState::Completed)
    PlayerObjective::OnPlayerObjectiveComplete.Add(
        this, &ChangeStateOnObjectiveStateChange::OnPlayerObjectiveComplete);
  else
    engine::log::Error(
        "ChangeStateOnObjectiveStateChange event based trigger not implmemted for: {}",
        engine::EnumName(triggerState));
}

// usePolling must keep its value while the component is enabled, or a handler added in OnEnable
// would not be removed here.
void ChangeStateOnObjectiveStateChange::OnDisable() {
  if (!usePolling)
    PlayerObjective::OnPlayerObjectiveComplete.Remove(
        this, &ChangeStateOnObjectiveStateChange::OnPlayerObjectiveComplete);
}

void ChangeStateOnObjectiveStateChange::Update() {
  if (!usePolling || _stateChangeExecuted || _playerObjectivesOnGameObject.empty()) return;
  if (!_allObjectivesReachedTriggerState) {
    // Starts from true and lets one objective that lags behind clear it. Objectives that no longer
    // exist are skipped, so they hold nothing up.
    _allObjectivesReachedTriggerState = true;
    for (const engine::Ref<PlayerObjective>& objective : _playerObjectivesOnGameObject)
      if (objective && !ObjectiveReached(*objective, triggerState,
                                         countMulticompleteObjectivesNotStartedAsCompleted))
        _allObjectivesReachedTriggerState = false;
    if (!_allObjectivesReachedTriggerState) return;
  }
  ExecuteStateChange();
}

void ChangeStateOnObjectiveStateChange::OnPlayerObjectiveComplete(PlayerObjective* sender) {
  // The event is static and reports objectives from other objects too, so senders are matched by
  // the object they sit on.
  if (!sender || !playerObjective || &sender->object() != &playerObjective->object()) return;
  auto found = std::find_if(_remainingObjectives.begin(), _remainingObjectives.end(),
                            [sender](const auto& entry) { return entry.TryGet() == sender; });
  // A repeated completion finds nothing to erase and is not counted twice. With objectives A and
  // B, the events A, A, B leave 1, 1 and 0 remaining, and the third one fires.
  if (found != _remainingObjectives.end()) _remainingObjectives.erase(found);
  if (_remainingObjectives.empty()) _allObjectivesReachedTriggerState = true;
  if (_allObjectivesReachedTriggerState && !_stateChangeExecuted) ExecuteStateChange();
}

void ChangeStateOnObjectiveStateChange::ExecuteStateChange() {
  // Marked before the switch, so anything the switch sets off in turn finds the trigger already
  // fired.
  _stateChangeExecuted = true;
  ChangeByNameOrStep();
}

}  // namespace game
