#include "game/level/flow/localized_level_texts.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/routine.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/level/flow/level_manager.h"

namespace game {

namespace {

// The row's first line in the language (its English where the language has none), written over
// the text when the text is still the one the row gave before (or, the first time, whatever the
// level authored).
void Fill(const TextDatabaseData& row, Language language, std::string& text, std::string& written,
          bool first) {
  if (row.FieldID.empty()) return;
  if (!first && text != written) return;
  const std::vector<std::string> lines =
      TextDatabase::Instance->GetLocalizedText(row.FieldID, language);
  if (lines.empty()) return;
  text = lines.front();
  written = text;
}

}  // namespace

void LocalizedLevelTexts::Describe(engine::Type<LocalizedLevelTexts>& type) {
  type.Field("missionText", &LocalizedLevelTexts::missionText, "text database row")
      .Field("failText", &LocalizedLevelTexts::failText, "text database row")
      .Operation("AssignLocalizedTexts", &LocalizedLevelTexts::AssignLocalizedTexts);
}
REGISTER_COMPONENT(LocalizedLevelTexts, engine::Component);

void LocalizedLevelTexts::OnEnable() {
  GameSystems::OnLanguageChanged.Add(this, &LocalizedLevelTexts::OnLanguageChanged);
  // The database is up long before a level loads; a level opened on its own waits for it.
  if (TextDatabase::IsReady())
    AssignLocalizedTexts();
  else
    StartRoutine(WaitForDatabase());
}

void LocalizedLevelTexts::OnDisable() {
  GameSystems::OnLanguageChanged.Remove(this, &LocalizedLevelTexts::OnLanguageChanged);
}

void LocalizedLevelTexts::OnLanguageChanged() { AssignLocalizedTexts(); }

engine::Routine LocalizedLevelTexts::WaitForDatabase() {
  if (!TextDatabase::IsReady() && !TextDatabase::IsLoading()) TextDatabase::LoadDatabase();
  co_await engine::Until([] { return TextDatabase::IsReady(); });
  AssignLocalizedTexts();
}

void LocalizedLevelTexts::AssignLocalizedTexts() {
  auto* level = GetComponent<LevelManager>();
  if (!level || !TextDatabase::IsReady()) return;
  const Language language = LocalisationHelper::LanguagePreference();
  const bool first = !written_;
  Fill(missionText, language, level->missionText, missionWritten_, first);
  Fill(failText, language, level->failText, failWritten_, first);
  written_ = true;
}

}  // namespace game
