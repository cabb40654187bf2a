/*
 * Follows one AI boarding target and mirrors its course as a player target. The AI target's shared
 * events drive the state: its start puts this target in progress, its completion fails this one
 * and its abort completes it. While in progress, a routine copies the boarding time left each
 * frame and updates the rating from it, and Update() passes that time to the formatter and watches
 * for the critical threshold. The formatter calls back with a new string, which goes out as the
 * banner's header text.
 */
#include "game/objectives/kinds/stop_boarding_objective_target.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void StopBoardingObjectiveTarget::Describe(engine::Type<StopBoardingObjectiveTarget>& type) {
  type.Field("aiBoardingObjectiveTarget", &StopBoardingObjectiveTarget::aiBoardingObjectiveTarget)
      .Field("criticalThreshold", &StopBoardingObjectiveTarget::criticalThreshold, "seconds");
}
REGISTER_COMPONENT(StopBoardingObjectiveTarget, PlayerObjectiveTarget);

void StopBoardingObjectiveTarget::OnEnable() {
  // Removed before it is added, so that enabling twice in a row leaves one registration and not
  // two.
  remainingTimeStringFormatter.OnCounterUpdated.Remove(
      this, &StopBoardingObjectiveTarget::OnRemainingTimeStringUpdated);
  remainingTimeStringFormatter.OnCounterUpdated.Add(
      this, &StopBoardingObjectiveTarget::OnRemainingTimeStringUpdated);
  PlayerObjectiveTarget::OnEnable();
}

void StopBoardingObjectiveTarget::OnDisable() {
  remainingTimeStringFormatter.OnCounterUpdated.Remove(
      this, &StopBoardingObjectiveTarget::OnRemainingTimeStringUpdated);
  PlayerObjectiveTarget::OnDisable();
}

void StopBoardingObjectiveTarget::CustomInitialization() {
  // These events belong to the AIObjectiveTarget class and not to one instance, so each handler
  // hears of all AI targets and has to filter with IsMine(). Removing first keeps a repeated
  // initialization from registering the handlers twice.
  AIObjectiveTarget::OnAIObjectiveInProgress.Remove(
      this, &StopBoardingObjectiveTarget::AIObjectiveInProgress);
  AIObjectiveTarget::OnAIObjectiveComplete.Remove(
      this, &StopBoardingObjectiveTarget::OnAIObjectiveComplete);
  AIObjectiveTarget::OnAIObjectiveAborted.Remove(
      this, &StopBoardingObjectiveTarget::OnAIObjectiveAborted);
  AIObjectiveTarget::OnAIObjectiveInProgress.Add(
      this, &StopBoardingObjectiveTarget::AIObjectiveInProgress);
  AIObjectiveTarget::OnAIObjectiveComplete.Add(this,
                                               &StopBoardingObjectiveTarget::OnAIObjectiveComplete);
  AIObjectiveTarget::OnAIObjectiveAborted.Add(this,
                                              &StopBoardingObjectiveTarget::OnAIObjectiveAborted);
  averageCompletionTime = 0;
  // No pirate has got this far yet: that is the best play, not the worst.
  scoreRating = 1;
  // Without a boarding target the remaining time keeps the value it had.
  RestoreFullTime();
}

void StopBoardingObjectiveTarget::RestoreFullTime() {
  // Until a crew is at work the ship has the whole boarding time in hand: read as 0, the
  // target would count as critical, and be shown so, before any pirate came near.
  if (const AIObjectiveTarget* boarding = aiBoardingObjectiveTarget.TryGet())
    remainingTimeUntilBoarded = boarding->objectiveCompletionTime;
}

// Builds the text afresh from the seconds, so it has a time to show even before the formatter has
// sent its first string.
std::string StopBoardingObjectiveTarget::HeaderText() const {
  return FirstLocalizedLine(localizedHeaderText) + "\n" +
         OptmisedTimeToFormattedStringFormatter::FormatTime(remainingTimeUntilBoarded);
}

// Called by the formatter, which Update() feeds only while the target is in progress; the layout
// has to match HeaderText(), with the title on the first line and the time on the second.
void StopBoardingObjectiveTarget::OnRemainingTimeStringUpdated(const std::string& timeString) {
  m_formattedRemainingTimeString = timeString;
  SendOnHeaderTextUpdated(FirstLocalizedLine(localizedHeaderText) + "\n" + timeString);
}

bool StopBoardingObjectiveTarget::IsMine(const AIObjectiveTarget* sender) const {
  // The null test matters when aiBoardingObjectiveTarget is empty: otherwise a null sender would
  // equal it and count as a match.
  return sender && sender == aiBoardingObjectiveTarget.TryGet();
}

void StopBoardingObjectiveTarget::AIObjectiveInProgress(AIObjectiveTarget* sender) {
  if (!IsMine(sender)) return;
  const MissionManager* mission = LevelSystems::MissionManager();
  // A crew that starts work while the mission is not in progress leaves this target as it is.
  if (mission && mission->state == MissionManager::State::InProgress) InProgress();
}

// Either way no crew is at her rails any more: the alarms that said so go at once, not when
// their plates' time is up.
void StopBoardingObjectiveTarget::OnAIObjectiveComplete(AIObjectiveTarget* sender) {
  if (!IsMine(sender)) return;
  WithdrawNotifications();
  Failed();
}

void StopBoardingObjectiveTarget::OnAIObjectiveAborted(AIObjectiveTarget* sender) {
  if (!IsMine(sender)) return;
  WithdrawNotifications();
  // Comes before Completed(), so that whatever reads the time on completion sees the full boarding
  // time and not the last seconds of the broken-off attempt.
  RestoreFullTime();
  Completed();
}

void StopBoardingObjectiveTarget::Update() {
  if (objectiveTargetState == ObjectiveState::InProgress) {
    remainingTimeStringFormatter.SetCurrentTime(remainingTimeUntilBoarded);
    const bool critical = IsCritical();
    // Notifies on the change to critical, not on each critical frame: with a threshold of 15,
    // going from 15.2 to 14.9 notifies once, and 14.8 on the next frame does not.
    if (critical && !m_prevIsCritical) IssueCriticalNotification();
    m_prevIsCritical = critical;
  }
  const BoardingObjectiveTarget* boarding = aiBoardingObjectiveTarget.TryGet();
  // There is no value in between: progress is 1 until the pirates have boarded and 0 from then on.
  progress = boarding && boarding->objectiveTargetState == ObjectiveState::Completed ? 0.0f : 1.0f;
}

void StopBoardingObjectiveTarget::RateTimeLeft() {
  const float full = aiBoardingObjectiveTarget->objectiveCompletionTime;
  // A boarding time of zero has no fraction to take and rates 1. Otherwise an average of 30
  // seconds left out of 60 gives 0.5.
  const float rating = full > 0 ? averageCompletionTime / full : 1.0f;
  scoreRating = std::isnan(rating) ? 1.0f : std::clamp(rating, 0.0f, 1.0f);
}

void StopBoardingObjectiveTarget::CalculateScoreRating(float remainingTimeWhenCompleted) {
  // Halving the sum weighs the newest value as much as all earlier ones together: an average of 40
  // and a new time of 20 give 30, and another 20 gives 25.
  averageCompletionTime = (averageCompletionTime + remainingTimeWhenCompleted) * 0.5f;
  RateTimeLeft();
}

// Rates by how far the pursuers got instead of by time, and overwrites the same scoreRating. With
// 4 assigned, 2 that came near and 1 that docked, x is (0.5 + 0.25) * 0.5 = 0.375 and the rating
// is 0.625.
void StopBoardingObjectiveTarget::UpdateScoreRating() {
  const ObjectiveTargetStats& stats = aiBoardingObjectiveTarget->stats;
  const float assigned = static_cast<float>(stats.numberOfPursuersAssignedToTarget);
  const float x = (static_cast<float>(stats.numberOfPursuersThatCameNear) / assigned +
                   static_cast<float>(stats.numberOfPursuersThatDocked) / assigned) *
                  0.5f;
  // With nobody assigned and nobody near, 0 / 0 gives NaN, which std::clamp would pass through; it
  // is caught here and rates 1.
  scoreRating = std::isnan(x) ? 1.0f : std::clamp(1 - x, 0.0f, 1.0f);
}

// Despite its place as the completion rule, this loop never completes the target: it only samples
// the time, and the boarding target's abort event brings completion. The loop ends when the state
// leaves in progress.
engine::Routine StopBoardingObjectiveTarget::UpdateInProgressCustomCompletion() {
  while (objectiveTargetState == ObjectiveState::InProgress) {
    const float timeLeft = aiBoardingObjectiveTarget->currentTime;
    remainingTimeUntilBoarded = timeLeft;
    averageCompletionTime = (averageCompletionTime + timeLeft) * 0.5f;
    RateTimeLeft();
    co_await engine::NextFrame();
  }
}

}  // namespace game
