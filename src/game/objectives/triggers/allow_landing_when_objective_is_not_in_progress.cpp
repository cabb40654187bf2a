/*
 * Polls one objective's state and opens or closes a spawn point's landing to match. The polling
 * waits behind `_enableCheck`, which is set either on enable or by the completion event that
 * OnEnable subscribes to.
 */
#include "game/objectives/triggers/allow_landing_when_objective_is_not_in_progress.h"

#include "engine/scene/field_codec.h"
#include "game/level/spawning/player_spawn_point.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {

void AllowLandingWhenObjectiveIsNotInProgress::Describe(
    engine::Type<AllowLandingWhenObjectiveIsNotInProgress>& type) {
  using A = AllowLandingWhenObjectiveIsNotInProgress;
  type.Field("objectiveToCheck", &A::objectiveToCheck)
      .Field("spawnPointToControl", &A::spawnPointToControl)
      .Field("objectiveMustHaveBeenCompletedOnce", &A::objectiveMustHaveBeenCompletedOnce);
}
REGISTER_COMPONENT(AllowLandingWhenObjectiveIsNotInProgress, engine::Component);

void AllowLandingWhenObjectiveIsNotInProgress::OnEnable() {
  PlayerObjective::OnPlayerObjectiveComplete.Add(
      this, &AllowLandingWhenObjectiveIsNotInProgress::OnPlayerObjectiveComplete);
  // Disabling does not clear the flag, so a component enabled again carries on without waiting for
  // another completion.
  if (!objectiveMustHaveBeenCompletedOnce) _enableCheck = true;
}

void AllowLandingWhenObjectiveIsNotInProgress::OnDisable() {
  PlayerObjective::OnPlayerObjectiveComplete.Remove(
      this, &AllowLandingWhenObjectiveIsNotInProgress::OnPlayerObjectiveComplete);
}

void AllowLandingWhenObjectiveIsNotInProgress::OnPlayerObjectiveComplete(
    PlayerObjective* objective) {
  // The event belongs to the class and not to one objective, so completions of other objectives
  // are filtered out here.
  if (objective == objectiveToCheck.TryGet()) _enableCheck = true;
}

void AllowLandingWhenObjectiveIsNotInProgress::Update() {
  if (!_enableCheck || !objectiveToCheck || !spawnPointToControl) return;
  PlayerSpawnPoint& spawnPoint = *spawnPointToControl;
  // Acts only where `landingEnabled` disagrees with the state. In a state other than these two,
  // such as Completed, landing stays as it was.
  if (objectiveToCheck->state == ObjectiveState::NotStarted && !spawnPoint.landingEnabled) {
    spawnPoint.EnableLanding();
  } else if (objectiveToCheck->state == ObjectiveState::InProgress && spawnPoint.landingEnabled) {
    spawnPoint.DisableLanding();
  }
}

}  // namespace game
