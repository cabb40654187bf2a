/*
 * Fills a label each frame with one of two texts, chosen by whether the selected scheme is
 * available. Enabling starts a routine that waits for the game systems, then replaces the two
 * texts with localised ones; until then Update works with the strings as authored.
 */
#include "game/frontend/controls/not_available_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/player/controls/control_manager.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

namespace {
// Leaves text untouched when the database, the row's ID or its translation is missing, so the
// authored wording stays as the fallback.
void LocaliseInto(const TextDatabaseData& row, std::string& text) {
  TextDatabase* database = TextDatabase::Instance.get();
  if (!database || row.FieldID.empty() || !database->HasLocalizedText(row.FieldID)) return;
  text = QLWidgetUtils::FormatTextArrayToWidgetLabel(database->GetLocalizedText(row.FieldID));
}
}  // namespace

void NotAvailableLabel::Describe(engine::Type<NotAvailableLabel>& type) {
  type.Field("notAvailableTextDatabaseEntry", &NotAvailableLabel::notAvailableTextDatabaseEntry)
      .Field("availableTextDatabaseEntry", &NotAvailableLabel::availableTextDatabaseEntry)
      .Field("notAvailableText", &NotAvailableLabel::notAvailableText)
      .Field("availableText", &NotAvailableLabel::availableText);
}
REGISTER_COMPONENT(NotAvailableLabel, engine::Component);

void NotAvailableLabel::OnEnable() { StartRoutine(Localise()); }

engine::Routine NotAvailableLabel::Localise() {
  while (!GameSystems::isReady) co_await engine::NextFrame();
  LocaliseInto(notAvailableTextDatabaseEntry, notAvailableText);
  LocaliseInto(availableTextDatabaseEntry, availableText);
}

void NotAvailableLabel::Update() {
  // Polled each frame, so a change in availability reaches the label without an event.
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!label) return;
  if (!GameSystems::instance) {
    label->SetText("GameSystems not connected");
    return;
  }
  game::ControlManager* controls = GameSystems::ControlManager();
  // No manager or no selected scheme counts as not available.
  const bool available =
      controls && controls->selectedControlScheme && controls->selectedControlScheme->available();
  label->SetText(available ? availableText : notAvailableText);
}

}  // namespace game
