/*
 * Puts the lines stored under fieldID on the object's label in the preferred language. Enabling
 * subscribes to language changes and starts a routine that waits for the database; both paths end
 * in AssignLocalizedText, which looks the lines up and passes them to SetLabelText. That method
 * joins them and hands the result to the tag component that OnCreate makes sure of.
 * AssignTextFromDataBase takes its lines from the caller instead and records the outcome in
 * contentState, which the lookup path leaves alone.
 */
#include "game/ui/labels/assign_text_database_text_to_label.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/core/text/text_database_utility.h"
#include "game/ui/labels/ql_widget_utils.h"
#include "game/ui/labels/widget_label_special_characters_to_sprite.h"

namespace game {

void AssignTextDatabaseTextToLabel::Describe(engine::Type<AssignTextDatabaseTextToLabel>& type) {
  type.Field("databaseRefNr", &AssignTextDatabaseTextToLabel::databaseRefNr, "informational")
      .Field("fieldID", &AssignTextDatabaseTextToLabel::fieldID, "text database key")
      .Field("forceUpperCase", &AssignTextDatabaseTextToLabel::forceUpperCase)
      .Operation("AssignLocalizedText", &AssignTextDatabaseTextToLabel::AssignLocalizedText);
}
REGISTER_COMPONENT(AssignTextDatabaseTextToLabel, engine::Component);

void AssignTextDatabaseTextToLabel::OnCreate() {
  // The tags turn into button pictures only when a text is given, not on every enable.
  auto* tags = object().GetComponent<WidgetLabelSpecialCharactersToSprite>();
  // Added when the object was authored without one, so that SetLabelText finds it and tags become
  // pictures without extra setup.
  if (!tags) tags = &object().AddComponent<WidgetLabelSpecialCharactersToSprite>();
  tags->executeOnEnable = false;
}

void AssignTextDatabaseTextToLabel::OnEnable() {
  // Paired with the Remove in OnDisable; the two must name the same method.
  GameSystems::OnLanguageChanged.Add(this, &AssignTextDatabaseTextToLabel::OnLanguageChanged);
  StartRoutine(WaitForDatabase());
}

void AssignTextDatabaseTextToLabel::OnDisable() {
  GameSystems::OnLanguageChanged.Remove(this, &AssignTextDatabaseTextToLabel::OnLanguageChanged);
}

void AssignTextDatabaseTextToLabel::OnLanguageChanged() {
  if (object().active()) AssignLocalizedText();
}

engine::Routine AssignTextDatabaseTextToLabel::WaitForDatabase() {
  // A label enabled while a load is already running only waits for it and does not start a second
  // one.
  if (!TextDatabase::IsReady() && !TextDatabase::IsLoading()) TextDatabase::LoadDatabase();
  co_await engine::Until([] { return TextDatabase::IsReady(); });
  AssignLocalizedText();
}

void AssignTextDatabaseTextToLabel::AssignLocalizedText() {
  currentLanguage = LocalisationHelper::LanguagePreference();
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  // The order matters: Instance is dereferenced only once IsReady has held. With no key, no
  // database or no entry, the text stays and the label is merely marked as changed.
  if (fieldID.empty() || !TextDatabase::IsReady() ||
      !TextDatabase::Instance->HasLocalizedText(fieldID, currentLanguage)) {
    if (label) label->MarkChanged();
    return;
  }
  SetLabelText(TextDatabase::Instance->GetLocalizedText(fieldID, currentLanguage));
}

void AssignTextDatabaseTextToLabel::SetLabelText(const std::vector<std::string>& textArray) {
  // Kept as given, before white space tags are parsed and the case is changed.
  textToDisplay = textArray;
  std::string text = QLWidgetUtils::FormatTextArrayToWidgetLabel(
      TextDatabaseUtility::ParseWhiteSpaceTags(textArray));
  // Runs before the tags are replaced. Tags such as #A are capitals already and survive it, while
  // a lower-case #a becomes a tag here.
  if (forceUpperCase) text = QLWidgetUtils::ToUpper(std::move(text));
  if (auto* tags = object().GetComponent<WidgetLabelSpecialCharactersToSprite>())
    tags->UpdateLabelAndReplace(text);
  else if (engine::UILabel* label = object().GetComponent<engine::UILabel>())
    label->SetText(std::move(text));
}

void AssignTextDatabaseTextToLabel::AssignTextFromDataBase(
    const std::vector<std::string>& textArray) {
  // An empty list leaves the label and textToDisplay untouched and changes only the state.
  if (textArray.empty()) {
    contentState = ContentState::EntryNotFound;
    engine::log::Error("PushUpdate Failed, textDatabaseEntry is null");
    return;
  }
  SetLabelText(textArray);
  contentState = ContentState::ConnectedToDatabase;
}

}  // namespace game
