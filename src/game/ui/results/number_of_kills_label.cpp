/*
 * Rewrites the label each frame from the current level's score record, so it follows the count as
 * it changes; without a scoring system the label stays as it is.
 */
#include "game/ui/results/number_of_kills_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring_system.h"
#include "game/ui/results/result_texts.h"

namespace game {

void NumberOfKillsLabel::Describe(engine::Type<NumberOfKillsLabel>&) {}
REGISTER_COMPONENT(NumberOfKillsLabel, engine::Component);

void NumberOfKillsLabel::Update() {
  if (ScoringSystem* scoring = GameSystems::ScoringSystem())
    ResultTexts::SetLabel(*this, std::to_string(scoring->currentLevelScoreRecord.numberOfKills));
}

}  // namespace game
