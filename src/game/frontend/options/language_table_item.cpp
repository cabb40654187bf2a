/*
 * Ties one entry to one language. The label is rewritten when a language is assigned and whenever
 * GameSystems announces a change, while the check mark is compared with the current language in
 * LateUpdate. A click only asks GameSystems to switch; label and mark then follow by those two
 * paths.
 */
#include "game/frontend/options/language_table_item.h"

#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_toggle.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"

namespace game {

void LanguageTableItem::Describe(engine::Type<LanguageTableItem>& type) {
  type.Field("language", &LanguageTableItem::language)
      .Field("label", &LanguageTableItem::label)
      .Operation("OnClick", &LanguageTableItem::OnClick)
      .Operation("UpdateTextLabel", &LanguageTableItem::UpdateTextLabel);
}
REGISTER_COMPONENT(LanguageTableItem, engine::Component);

void LanguageTableItem::OnCreate() {
  if (engine::UIToggle* toggle = object().GetComponent<engine::UIToggle>()) toggle_ = *toggle;
  if (GameSystems::instance)
    GameSystems::OnLanguageChanged.Add(this, &LanguageTableItem::UpdateTextLabel);
}

void LanguageTableItem::OnDestroy() {
  GameSystems::OnLanguageChanged.Remove(this, &LanguageTableItem::UpdateTextLabel);
}

void LanguageTableItem::AssignLanguauge(Language languageToDisplay) {
  // Stored first, because UpdateTextLabel builds its key from this field.
  language = languageToDisplay;
  UpdateTextLabel();
}

void LanguageTableItem::UpdateTextLabel() {
  if (!label) return;
  const std::string name(engine::EnumName(language));
  const std::string key = "Language_" + name;
  TextDatabase* database = TextDatabase::Instance.get();
  std::vector<std::string> lines;
  if (database) lines = database->GetLocalizedText(key);
  // The enum's own name stands in when there is no database, no line for the key, or an empty
  // first line, so the entry does not go blank for lack of a translation.
  label->SetText(lines.empty() || lines.front().empty() ? name : lines.front());
}

void LanguageTableItem::LateUpdate() {
  if (!GameSystems::isReady || !toggle_ || !GameSystems::instance) return;
  const bool current = GameSystems::instance->currentLanguage == language;
  // Writes only on a difference. A toggle that has flipped without the language changing is put
  // back here.
  if (toggle_->value() != current) toggle_->SetValue(current);
}

void LanguageTableItem::OnClick() {
  if (GameSystems::isReady && GameSystems::instance) GameSystems::instance->SetLanguage(language);
}

}  // namespace game
