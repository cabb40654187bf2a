/*
 * Writes the remaining credits to the label on its object, once on being enabled and again
 * whenever the scoring system's event reports a new number.
 */
#include "game/ui/counters/credit_counter.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring_system.h"

namespace game {

void CreditCounter::Describe(engine::Type<CreditCounter>& type) {
  type.Operation("OnPlayerCreditsUpdated", &CreditCounter::OnPlayerCreditsUpdated);
}
REGISTER_COMPONENT(CreditCounter, engine::Component);

void CreditCounter::OnEnable() {
  // The event is static, so subscribing works even when there is no scoring system to ask for a
  // first number.
  ScoringSystem::OnPlayerCreditsUpdated.Add(this, &CreditCounter::OnPlayerCreditsUpdated);
  // Asked for directly, since changes made while this was disabled were not heard.
  if (ScoringSystem* scoring = GameSystems::ScoringSystem())
    OnPlayerCreditsUpdated(scoring->GetRemainingCredits());
  else
    engine::log::Warning(
        "{}(CreditCounter): is trying to access the currentLevelScore reocrd but it's null",
        object().name());
}

void CreditCounter::OnDisable() {
  // The event belongs to the class, so the subscription does not end with any one scoring system
  // and has to be taken back here.
  ScoringSystem::OnPlayerCreditsUpdated.Remove(this, &CreditCounter::OnPlayerCreditsUpdated);
}

void CreditCounter::OnPlayerCreditsUpdated(int newCredit) {
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>())
    label->SetText(std::to_string(newCredit));
}

}  // namespace game
