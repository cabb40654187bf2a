/*
 * Formats the scoring system's current figures into this object's label. The bonus is read from
 * the record as stored, not multiplied here, and without a scoring system the label is not
 * touched.
 */
#include "game/ui/results/bonus_score_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring_system.h"
#include "game/ui/results/result_texts.h"

namespace game {

void BonusScoreLabel::Describe(engine::Type<BonusScoreLabel>&) {}
REGISTER_COMPONENT(BonusScoreLabel, engine::Component);

void BonusScoreLabel::Update() {
  if (ScoringSystem* scoring = GameSystems::ScoringSystem()) {
    const ScoreRecord& level = scoring->currentLevelScoreRecord;
    ResultTexts::SetLabel(
        *this, fmt::format("{} x {} = {}", scoring->BonusMultiplier(), level.credits, level.Bonus));
  }
}

}  // namespace game
