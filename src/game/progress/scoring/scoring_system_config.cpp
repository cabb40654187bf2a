/*
 * Holds the scoring settings as a data asset and derives a rating from them.
 */
#include "game/progress/scoring/scoring_system_config.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void ScoringSystemConfig::Describe(engine::Type<ScoringSystemConfig>& type) {
  type.Field("scoringSettings", &ScoringSystemConfig::scoringSettings);
}
REGISTER_DATA_ASSET(ScoringSystemConfig, engine::DataAsset);

float ScoringSystemConfig::CalculateScoreRating(float executionQuality) const {
  // Only logged; the rating is still worked out.
  if (executionQuality > 1) {
    engine::log::Error(
        "ScoringSystemConfig: CalculateScoreRating , executionQuality is above 1f: {}",
        executionQuality);
  }
  const ScoringSettings& s = scoringSettings;
  // Keeps the division below from meeting 0.
  if (s.ratingLevels <= 0) return 0;
  float rating = 0;
  // With 3 levels and thresholds 0.3, 0.6 and 0.9, a quality of 0.7 passes two and gives 2/3.
  for (float threshold : s.ratingThresholds) {
    if (executionQuality < threshold) break;
    rating += 1.0f / static_cast<float>(s.ratingLevels);
  }
  return rating;
}

}  // namespace game
