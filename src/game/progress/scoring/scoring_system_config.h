#pragma once

// The authored scoring tuning, shared by everything that refers to it; converts an execution
// quality into a rating.

#include "engine/scene/data_asset.h"
#include "game/progress/scoring/scoring_settings.h"

namespace game {

class ScoringSystemConfig : public engine::DataAsset {
 public:
  ScoringSettings scoringSettings;

  /// (leading thresholds not above the quality) / ratingLevels; a quality above 1 is logged.
  float CalculateScoreRating(float executionQuality) const;

  static void Describe(engine::Type<ScoringSystemConfig>& type);
};

}  // namespace game
