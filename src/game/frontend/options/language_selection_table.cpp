/*
 * Builds the language entries in a routine that first waits for the text database, since each
 * entry looks up its label there when its language is assigned. SelectionTable makes and links the
 * entries; this class supplies the names and column count, then gives each entry its language.
 */
#include "game/frontend/options/language_selection_table.h"

#include <algorithm>
#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/core/config/ql_config.h"
#include "game/core/text/text_database.h"
#include "game/frontend/options/language_table_item.h"
#include "game/frontend/options/selection_table.h"

namespace game {

void LanguageSelectionTable::Describe(engine::Type<LanguageSelectionTable>& type) {
  type.Field("maxEntriesPerColumn", &LanguageSelectionTable::maxEntriesPerColumn)
      .Field("itemPrefab", &LanguageSelectionTable::itemPrefab, "carries a LanguageTableItem")
      .Field("closeButton", &LanguageSelectionTable::closeButton, "carries key navigation")
      .Operation("BuildTable", &LanguageSelectionTable::BuildTable);
}
REGISTER_COMPONENT(LanguageSelectionTable, engine::Component);

void LanguageSelectionTable::Start() { StartRoutine(Build()); }

engine::Routine LanguageSelectionTable::Build() {
  // A load already under way is left to finish; this only starts one when nobody has.
  if (!TextDatabase::IsReady() && !TextDatabase::IsLoading()) TextDatabase::LoadDatabase();
  while (!TextDatabase::IsReady()) co_await engine::NextFrame();
  const auto supported = QLConfig::SupportedLanguages();
  languages.assign(supported.begin(), supported.end());
  BuildTable();
  // Set after BuildTable returns, also when it returned early for want of a template.
  m_initalized = true;
}

void LanguageSelectionTable::BuildTable() {
  if (!itemPrefab) return;
  std::vector<std::string> names;
  names.reserve(languages.size());
  for (Language language : languages) names.emplace_back(engine::EnumName(language));
  const int perColumn = std::max(1, maxEntriesPerColumn);
  // Rounds up: five languages at two per column give (5 + 2 - 1) / 2 = 3 columns. An empty list
  // would give 0, so the result is held at 1 or more; perColumn is too, being the divisor.
  const int columns =
      std::max<int>(1, (static_cast<int>(names.size()) + perColumn - 1) / perColumn);
  std::vector<engine::SceneObject*> entries =
      SelectionTable::Build(object(), *itemPrefab, names, columns);
  // Entries come back in the order of the names, which were made in the order of `languages`, so
  // one index serves both.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (LanguageTableItem* item =
            entries[i] ? entries[i]->GetComponent<LanguageTableItem>() : nullptr)
      item->AssignLanguauge(languages[i]);
  SelectionTable::ChainKeyNavigation(entries, closeButton.TryGet());
}

}  // namespace game
