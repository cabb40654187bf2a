/*
 * Keeps the level's objectives in lists by state and tells listeners which one the player should
 * follow. Objectives announce their changes through events shared by the whole class; the handlers
 * here move them between the lists, sort those in progress by priority and treat the head as
 * current. Collecting happens when the level initializes and fills the lists that evaluation, the
 * mandatory check and the records work from. _previousPlayerObjective remembers the last head, so
 * that a change can be raised with both the new and the old objective.
 */
#include "game/objectives/manager/player_objectives_manager.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

namespace {

// Depth is never above 3, so four passes take every objective once.
constexpr int kDependencyPasses = 4;

// Null both when nothing is in progress and when the first reference no longer leads to an
// objective.
PlayerObjective* Head(const PlayerObjectivesManager::Objectives& list) {
  return list.empty() ? nullptr : list.front().TryGet();
}

}  // namespace

void PlayerObjectivesManager::Describe(engine::Type<PlayerObjectivesManager>& type) {
  type.Operation("EvaluateObjectiveOutcomes", &PlayerObjectivesManager::EvaluateObjectiveOutcomes)
      .Operation("FakeCompleteObjectives", &PlayerObjectivesManager::FakeCompleteObjectives)
      .Operation("CollectObjectives", &PlayerObjectivesManager::CollectObjectives);
}
REGISTER_COMPONENT(PlayerObjectivesManager, engine::Component);

PlayerObjective* PlayerObjectivesManager::CurrentObjective() const {
  return Head(playerObjectivesInProgress);
}

PlayerObjectiveTarget* PlayerObjectivesManager::CurrentPlayerObjectiveTarget() const {
  PlayerObjective* objective = CurrentObjective();
  return objective ? objective->currentObjectiveTarget.TryGet() : nullptr;
}

// An objective that no longer exists counts as evaluated, so it cannot hold up the result; an
// empty list gives true as well.
bool PlayerObjectivesManager::allObjectivesEvaluated() const {
  return std::all_of(allObjectives.begin(), allObjectives.end(),
                     [](const auto& objective) { return !objective || objective->evaluated; });
}

void PlayerObjectivesManager::OnEnable() {
  LevelManager::OnLevelStateChanged.Add(this, &PlayerObjectivesManager::OnLevelStateChanged);
  PlayerObjective::OnPlayerObjectiveInProgress.Add(this,
                                                   &PlayerObjectivesManager::ObjectiveInProgress);
  PlayerObjective::OnPlayerObjectiveInProgressUpdate.Add(
      this, &PlayerObjectivesManager::ObjectiveInProgressUpdate);
  PlayerObjective::OnPlayerObjectiveComplete.Add(this,
                                                 &PlayerObjectivesManager::ObjectiveCompleted);
  PlayerObjective::OnPlayerObjectiveAborted.Add(this, &PlayerObjectivesManager::ObjectiveAborted);
  PlayerObjective::OnPlayerObjectiveFailed.Add(this, &PlayerObjectivesManager::ObjectiveFailed);
  PlayerObjective::OnPlayerObjectiveTargetChanged.Add(
      this, &PlayerObjectivesManager::ObjectiveTargetChanged);
}

// Mirrors OnEnable() entry for entry. The events outlive this manager, so a handler added there
// needs its removal here.
void PlayerObjectivesManager::OnDisable() {
  LevelManager::OnLevelStateChanged.Remove(this, &PlayerObjectivesManager::OnLevelStateChanged);
  PlayerObjective::OnPlayerObjectiveInProgress.Remove(
      this, &PlayerObjectivesManager::ObjectiveInProgress);
  PlayerObjective::OnPlayerObjectiveInProgressUpdate.Remove(
      this, &PlayerObjectivesManager::ObjectiveInProgressUpdate);
  PlayerObjective::OnPlayerObjectiveComplete.Remove(this,
                                                    &PlayerObjectivesManager::ObjectiveCompleted);
  PlayerObjective::OnPlayerObjectiveAborted.Remove(this,
                                                   &PlayerObjectivesManager::ObjectiveAborted);
  PlayerObjective::OnPlayerObjectiveFailed.Remove(this, &PlayerObjectivesManager::ObjectiveFailed);
  PlayerObjective::OnPlayerObjectiveTargetChanged.Remove(
      this, &PlayerObjectivesManager::ObjectiveTargetChanged);
}

void PlayerObjectivesManager::OnLevelStateChanged(LevelState state) {
  if (state == LevelState::Initialize) CollectObjectives();
}

void PlayerObjectivesManager::CollectObjectives() {
  // Cleared first, so that collecting again, also by the named operation, replaces the lists
  // instead of doubling them.
  allObjectives.clear();
  mandatoryObjectives.clear();
  for (PlayerObjective* objective : object().GetComponentsInChildren<PlayerObjective>()) {
    allObjectives.emplace_back(objective);
    if (objective->settings.mandatory) mandatoryObjectives.emplace_back(objective);
  }
}

void PlayerObjectivesManager::Sort() {
  // Stable, so that objectives of equal priority keep the order in which they went in progress.
  std::stable_sort(
      playerObjectivesInProgress.begin(), playerObjectivesInProgress.end(),
      [](const auto& a, const auto& b) { return a->CurrentPriority() < b->CurrentPriority(); });
}

// Raises the change event even when the head is the same as before, so listeners have to accept a
// call with two equal objectives. When nothing is in progress, the head is null and the last
// objective is kept, so that the next change can still name it as the previous one.
void PlayerObjectivesManager::UpdateObjectives() {
  PlayerObjective* head = CurrentObjective();
  OnPlayerObjectiveChanged.Raise(head, _previousPlayerObjective.TryGet());
  if (head) _previousPlayerObjective = head;
}

void PlayerObjectivesManager::ObjectiveInProgress(PlayerObjective* objective) {
  objective->OnPlayerObjectivePriorityChanged.Add(
      this, &PlayerObjectivesManager::ObjectivePriorityChanged);
  const bool listed =
      std::any_of(playerObjectivesInProgress.begin(), playerObjectivesInProgress.end(),
                  [&](const auto& entry) { return entry.Peek() == objective; });
  // An objective that reports in progress again while listed keeps its single entry.
  if (!listed) playerObjectivesInProgress.emplace_back(objective);
  Sort();
  PlayerObjective* head = CurrentObjective();
  if (head != _previousPlayerObjective.TryGet()) {
    OnPlayerObjectiveChanged.Raise(objective, _previousPlayerObjective.TryGet());
    _previousPlayerObjective = head;
  }
  UpdateObjectives();
}

// The new priority is not needed from the argument, since Sort() reads it from each objective.
// With priorities 2, 3 and 3, a change of the last to 0 gives the order 0, 2, 3 and makes that
// objective the head.
void PlayerObjectivesManager::ObjectivePriorityChanged(int) {
  Sort();
  UpdateObjectives();
}

// Takes an objective out of the running list and stops listening to its priority. One that was
// never in progress leaves at the first return, with no event raised.
void PlayerObjectivesManager::RemoveFromInProgress(PlayerObjective* objective) {
  auto it = std::find_if(playerObjectivesInProgress.begin(), playerObjectivesInProgress.end(),
                         [&](const auto& entry) { return entry.Peek() == objective; });
  if (it == playerObjectivesInProgress.end()) return;
  // Has to be read before the erase, which invalidates the iterator.
  const bool wasHead = it == playerObjectivesInProgress.begin();
  playerObjectivesInProgress.erase(it);
  objective->OnPlayerObjectivePriorityChanged.Remove(
      this, &PlayerObjectivesManager::ObjectivePriorityChanged);
  // By now the list is shorter, so CurrentObjective() is the successor, or null after the last
  // one. _previousPlayerObjective still names the old head; the callers' UpdateObjectives() moves
  // it on.
  if (wasHead)
    OnPlayerObjectiveChanged.Raise(CurrentObjective(), _previousPlayerObjective.TryGet());
}

void PlayerObjectivesManager::ObjectiveCompleted(PlayerObjective* objective) {
  // Listed as completed before the removal, whose event may lead listeners to look at these lists.
  playerObjectivesCompleted.emplace_back(objective);
  RemoveFromInProgress(objective);
  UpdateObjectives();
}

// An aborted objective goes into neither the completed nor the failed list.
void PlayerObjectivesManager::ObjectiveAborted(PlayerObjective* objective) {
  RemoveFromInProgress(objective);
  UpdateObjectives();
}

void PlayerObjectivesManager::ObjectiveFailed(PlayerObjective* objective) {
  playerObjectivesFailed.emplace_back(objective);
  RemoveFromInProgress(objective);
  UpdateObjectives();
  // Only the first mission-critical failure is announced; later ones are still listed as failed.
  // The objective is stored before the event, so that a listener can read which one it was.
  if (objective->settings.isMissionCritical && !_cachedFailedMissionCriticalObjective) {
    _cachedFailedMissionCriticalObjective = objective;
    OnMissionCriticalObjectiveFailed.Raise();
  }
}

void PlayerObjectivesManager::ObjectiveTargetChanged(PlayerObjective* objective) {
  // A change of target in an objective that is not at the head does not concern the player's
  // current target.
  if (objective != CurrentObjective()) return;
  if (objective->currentObjectiveTarget == primaryObjectiveTarget) return;
  // Stored before the listener check, so the primary target is up to date even when nobody
  // listens.
  primaryObjectiveTarget = objective->currentObjectiveTarget;
  if (OnTargetOnPlayerObjectiveHasChanged.empty()) {
    engine::log::Warning(
        "PlayerObjectviesManager: OnTargetOnPlayerObjectiveHasChanged has No Listener for{}",
        objective->name());
    return;
  }
  OnTargetOnPlayerObjectiveHasChanged.Raise(objective->currentObjectiveTarget.TryGet(),
                                            objective->previousObjectiveTarget.TryGet());
}

// Evaluates in order of dependency depth, because an outcome may rest on that of an objective of
// lesser depth. Objectives listed with depths 1, 0, 2 and 0 are evaluated as 0, 0, 1, 2, and those
// of equal depth keep their collected order.
void PlayerObjectivesManager::EvaluateObjectiveOutcomes() {
  sortedByMasterDependency.clear();
  for (int depth = 0; depth < kDependencyPasses; ++depth) {
    for (const auto& objective : allObjectives) {
      if (objective && objective->GetObjectiveDependcyDepth() == depth) {
        sortedByMasterDependency.push_back(objective);
      }
    }
  }
  // Runs only after the whole order is built, so evaluation cannot change the order it follows.
  for (const auto& objective : sortedByMasterDependency) objective->EvaluateOutcome();
}

void PlayerObjectivesManager::EvaluateObjectiveOutcomesIfNotYetEvaluated() {
  // A single objective without an evaluation is enough to run all of them again, including those
  // already evaluated.
  if (!allObjectivesEvaluated()) EvaluateObjectiveOutcomes();
}

// Stricter than allObjectivesEvaluated(): a mandatory objective that no longer exists counts as
// not achieved. A level without mandatory objectives passes.
bool PlayerObjectivesManager::CheckIfAllMandatoryObjectivesAreSuccessfullyCompleted() const {
  return std::all_of(mandatoryObjectives.begin(), mandatoryObjectives.end(),
                     [](const auto& objective) { return objective && objective->Success(); });
}

std::vector<PlayerObjectiveRecord> PlayerObjectivesManager::GatherObjectiveRecords() const {
  std::vector<PlayerObjectiveRecord> records;
  for (const auto& objective : allObjectives) {
    // Objectives that no longer exist are left out, so a record's index need not match the index
    // in allObjectives.
    if (objective) records.push_back(objective->GenerateObjectiveRecord());
  }
  return records;
}

void PlayerObjectivesManager::FakeCompleteObjectives() {
  for (const auto& objective : allObjectives) {
    if (!objective) continue;
    objective->FakeComplete();
    objective->CompleteObjectiveOverride(1, true);
  }
}

}  // namespace game
