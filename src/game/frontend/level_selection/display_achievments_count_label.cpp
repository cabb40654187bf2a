/*
 * Hides the label on enabling until there are counts to show, either at once or through a routine
 * that waits for the game systems. UpdateLabel then rebuilds the whole text and reveals it, and
 * runs again whenever the player changes.
 */
#include "game/frontend/level_selection/display_achievments_count_label.h"

#include <string>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/progress/achievements.h"
#include "game/progress/player_manager.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

void DisplayAchievmentsCountLabel::Describe(engine::Type<DisplayAchievmentsCountLabel>& type) {
  type.Field("sepratorText", &DisplayAchievmentsCountLabel::sepratorText)
      .Field("m_separator", &DisplayAchievmentsCountLabel::m_separator, "used without a text")
      .Operation("UpdateLabel", &DisplayAchievmentsCountLabel::UpdateLabel);
}
REGISTER_COMPONENT(DisplayAchievmentsCountLabel, engine::Component);

void DisplayAchievmentsCountLabel::OnEnable() {
  // Transparent rather than inactive, so the component stays enabled and its routine can run.
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) label->SetAlpha(0);
  if (GameSystems::isReady)
    UpdateLabel();
  else
    StartRoutine(WaitForTheGame());
  // A player change may arrive while the routine still waits; UpdateLabel copes with missing
  // systems by itself.
  PlayerManager::OnPlayerHasChanged.Add(this, &DisplayAchievmentsCountLabel::UpdateLabel);
}

void DisplayAchievmentsCountLabel::OnDisable() {
  PlayerManager::OnPlayerHasChanged.Remove(this, &DisplayAchievmentsCountLabel::UpdateLabel);
}

engine::Routine DisplayAchievmentsCountLabel::WaitForTheGame() {
  while (!GameSystems::isReady) co_await engine::NextFrame();
  UpdateLabel();
}

void DisplayAchievmentsCountLabel::UpdateLabel() {
  TextDatabase* database = TextDatabase::Instance.get();
  if (database && !sepratorText.FieldID.empty()) {
    const std::string joined = QLWidgetUtils::FormatTextArrayToWidgetLabel(
        database->GetLocalizedText(sepratorText.FieldID));
    // An empty translation keeps the separator already held, at first "of".
    if (!joined.empty()) m_separator = joined;
  }
  Achievements* achievements = GameSystems::instance ? GameSystems::Achievements() : nullptr;
  // Without achievements both numbers are zero, giving "0 of 0" with the default separator.
  const int completed =
      achievements ? static_cast<int>(achievements->GetCompletedList().size()) : 0;
  const int total = achievements ? achievements->GetTotalCount() : 0;
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!label) return;
  label->SetText(std::to_string(completed) + " " + m_separator + " " + std::to_string(total));
  // Done last, so the label appears only with its text in place.
  label->SetAlpha(1);
}

}  // namespace game
