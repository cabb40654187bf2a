#pragma once

// The tuning of the score: multipliers, the bonus per credit left, and the execution-quality
// thresholds that give rating and stars.

#include <vector>

#include "engine/scene/type.h"

namespace game {

struct ScoringSettings {
  bool useScoringMultiplier = false;  ///< Copy the kill multiplier into `scoringMultiplier`.
  int bonusMultiplier = 10;           ///< Bonus points per credit left at the level's end.
  int maxMultiplier = 10;             ///< Top of the HUD's bar; the multiplier is not capped.
  int scoringMultiplier = 1;          ///< Applied to each kill's points.
  bool useDistance = false;
  int ratingLevels = 0;  ///< Each threshold passed is worth 1 / ratingLevels of rating.
  std::vector<float> ratingThresholds;  ///< Ascending execution qualities, one per star.
  float scoringWeightForPrimaryObjectives = 1;
  float scoringWeightForBonusObjectives = 2;

  static void Describe(engine::Type<ScoringSettings>& type);
};

}  // namespace game
