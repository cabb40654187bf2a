/*
 * Describes the scoring settings to the engine, field by field, as a record that other types can
 * hold.
 */
#include "game/progress/scoring/scoring_settings.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

void ScoringSettings::Describe(engine::Type<ScoringSettings>& type) {
  using S = ScoringSettings;
  // Keep ratingThresholds ascending: the rating stops at the first threshold above the quality,
  // and the star count takes the last one as the highest. The two weights matter only in
  // proportion to their sum.
  type.Field("useScoringMultiplier", &S::useScoringMultiplier)
      .Field("bonusMultiplier", &S::bonusMultiplier, "points per credit left")
      .Field("maxMultiplier", &S::maxMultiplier, "top of the HUD's bar")
      .Field("scoringMultiplier", &S::scoringMultiplier)
      .Field("useDistance", &S::useDistance)
      .Field("ratingLevels", &S::ratingLevels)
      .Field("ratingThresholds", &S::ratingThresholds, "ascending qualities, one per star")
      .Field("scoringWeightForPrimaryObjectives", &S::scoringWeightForPrimaryObjectives)
      .Field("scoringWeightForBonusObjectives", &S::scoringWeightForBonusObjectives);
}
REGISTER_RECORD(ScoringSettings);

}  // namespace game
