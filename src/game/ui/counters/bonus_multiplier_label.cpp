/*
 * Checks the score multiplier in each frame against the one last written to the label.
 */
#include "game/ui/counters/bonus_multiplier_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring_system.h"

namespace game {

void BonusMultiplierLabel::Describe(engine::Type<BonusMultiplierLabel>&) {}
REGISTER_COMPONENT(BonusMultiplierLabel, engine::Component);

void BonusMultiplierLabel::Update() {
  ScoringSystem* scoring = GameSystems::ScoringSystem();
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!scoring || !label) return;
  int multiplier = scoring->ScoringMultiplier();
  // The remembered value starts at 0, so a first multiplier of 1 is still written, as "1x". It is
  // not updated while the label or scoring system is missing.
  if (multiplier == previousMultiplier_) return;
  label->SetText(std::to_string(multiplier) + "x");
  previousMultiplier_ = multiplier;
}

}  // namespace game
