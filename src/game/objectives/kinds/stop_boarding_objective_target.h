#pragma once

// A target to stop pirates boarding a ship. It runs while boats work on the ship during the
// mission, shows the time left until the ship is taken in the objective banner, fails when
// the pirates board and completes when they give up. It rates how much of the boarding time
// was left on average, from 1 when no pirate gets that far; below `criticalThreshold` seconds
// it is critical.

#include <string>

#include "engine/scene/ref.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/ui/hud/optmised_time_to_formatted_string_formatter.h"

namespace game {

class AIObjectiveTarget;
class BoardingObjectiveTarget;

class StopBoardingObjectiveTarget : public PlayerObjectiveTarget {
 public:
  engine::Ref<BoardingObjectiveTarget> aiBoardingObjectiveTarget;
  float remainingTimeUntilBoarded = 0;  ///< Seconds.
  float criticalThreshold = 0;          ///< Seconds.
  float averageCompletionTime = 0;      ///< Seconds, a running mean of the time left.
  OptmisedTimeToFormattedStringFormatter remainingTimeStringFormatter;
  std::string m_formattedRemainingTimeString;
  bool m_prevIsCritical = false;

  bool IsCritical() const override { return remainingTimeUntilBoarded < criticalThreshold; }
  std::string HeaderText() const override;
  void OnRemainingTimeStringUpdated(const std::string& timeString);
  void CalculateScoreRating(float remainingTimeWhenCompleted);
  void UpdateScoreRating();

  static void Describe(engine::Type<StopBoardingObjectiveTarget>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void CustomInitialization() override;
  engine::Routine UpdateInProgressCustomCompletion() override;

 private:
  void AIObjectiveInProgress(AIObjectiveTarget* sender);
  void OnAIObjectiveComplete(AIObjectiveTarget* sender);
  void OnAIObjectiveAborted(AIObjectiveTarget* sender);
  bool IsMine(const AIObjectiveTarget* sender) const;
  void RestoreFullTime();
  void RateTimeLeft();
};

}  // namespace game
