/*
 * Writes the score of the current game record into the label on its own object each frame; while
 * there is no scoring system the label keeps its text.
 */
#include "game/ui/results/scoring_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring_system.h"
#include "game/ui/results/result_texts.h"

namespace game {

void ScoringLabel::Describe(engine::Type<ScoringLabel>&) {}
REGISTER_COMPONENT(ScoringLabel, engine::Component);

void ScoringLabel::Update() {
  if (ScoringSystem* scoring = GameSystems::ScoringSystem())
    ResultTexts::SetLabel(*this, std::to_string(scoring->currentGameScoreRecord.score));
}

}  // namespace game
