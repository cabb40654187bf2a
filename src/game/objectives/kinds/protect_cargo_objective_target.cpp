/*
 * Turns the outcome of an AI cargo-lift target into the opposite outcome for the player: its start
 * begins this target, its success fails it and its abort completes it. The events are static,
 * shared by the AI targets, so each handler first checks the sender with IsMine. While in
 * progress, a routine copies the ship's cargo level into the rating every frame.
 */
#include "game/objectives/kinds/protect_cargo_objective_target.h"

#include "engine/scene/field_codec.h"
#include "game/enemies/targets/cargo_lift_objective_target.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void ProtectCargoObjectiveTarget::Describe(engine::Type<ProtectCargoObjectiveTarget>& type) {
  type.Field("aiCargoLiftObjectiveTarget", &ProtectCargoObjectiveTarget::aiCargoLiftObjectiveTarget)
      .Field("criticalCargoLevel", &ProtectCargoObjectiveTarget::criticalCargoLevel, "fraction");
}
REGISTER_COMPONENT(ProtectCargoObjectiveTarget, PlayerObjectiveTarget);

void ProtectCargoObjectiveTarget::CustomInitialization() {
  // Enabled again, it must not hear each event twice.
  AIObjectiveTarget::OnAIObjectiveInProgress.Remove(
      this, &ProtectCargoObjectiveTarget::AIObjectiveInProgress);
  AIObjectiveTarget::OnAIObjectiveComplete.Remove(
      this, &ProtectCargoObjectiveTarget::OnAIObjectiveComplete);
  AIObjectiveTarget::OnAIObjectiveAborted.Remove(
      this, &ProtectCargoObjectiveTarget::OnAIObjectiveAborted);
  AIObjectiveTarget::OnAIObjectiveInProgress.Add(
      this, &ProtectCargoObjectiveTarget::AIObjectiveInProgress);
  AIObjectiveTarget::OnAIObjectiveComplete.Add(this,
                                               &ProtectCargoObjectiveTarget::OnAIObjectiveComplete);
  AIObjectiveTarget::OnAIObjectiveAborted.Add(this,
                                              &ProtectCargoObjectiveTarget::OnAIObjectiveAborted);
  scoreRating = 1;
  cargoLevel = aiCargoLiftObjectiveTarget->cargoShip->cargoLevel;
}

bool ProtectCargoObjectiveTarget::IsMine(const AIObjectiveTarget* sender) const {
  // The null test matters: a null sender would otherwise equal an unset target.
  return sender && sender == aiCargoLiftObjectiveTarget.TryGet();
}

void ProtectCargoObjectiveTarget::AIObjectiveInProgress(AIObjectiveTarget* sender) {
  if (IsMine(sender)) InProgress();
}

void ProtectCargoObjectiveTarget::OnAIObjectiveComplete(AIObjectiveTarget* sender) {
  if (!IsMine(sender)) return;
  progress = 0;
  // Zeroed before failing, so that the routine below, if it resumes afterwards, also takes its
  // Failed branch.
  cargoLevel = 0;
  Failed();
}

void ProtectCargoObjectiveTarget::OnAIObjectiveAborted(AIObjectiveTarget* sender) {
  if (IsMine(sender)) Completed();
}

engine::Routine ProtectCargoObjectiveTarget::UpdateInProgressCustomCompletion() {
  while (objectiveTargetState == ObjectiveState::InProgress) {
    float level = aiCargoLiftObjectiveTarget->cargoShip->cargoLevel;
    // The ship keeps percent; a level of 1 or less is read as a fraction already.
    if (level > 1) level /= 100;
    cargoLevel = level;
    // A ship holding 45 percent gives a level and a rating of 0.45.
    scoreRating = level;
    co_await engine::NextFrame();
  }
  // Reached once the state has left InProgress. The last level stored, whether read from the ship
  // or zeroed by OnAIObjectiveComplete, picks the branch.
  if (cargoLevel > 0) {
    Completed();
  } else {
    Failed();
  }
  co_await engine::NextFrame();
}

}  // namespace game
