/*
 * Builds one entry per quality level from the names in QLConfig, in that order, and gives each its
 * position as the level index. SelectionTable makes, lays out and links the entries. Unlike the
 * language pane it does not wait for the text database: an entry shows the engine's name until a
 * translation can be found.
 */
#include "game/frontend/options/quality_level_selection_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/core/config/ql_config.h"
#include "game/frontend/options/quality_table_item.h"
#include "game/frontend/options/selection_table.h"

namespace game {

void QualityLevelSelectionTable::Describe(engine::Type<QualityLevelSelectionTable>& type) {
  type.Field("maxEntriesPerColumn", &QualityLevelSelectionTable::maxEntriesPerColumn)
      .Field("singleColumn", &QualityLevelSelectionTable::singleColumn)
      .Field("itemPrefab", &QualityLevelSelectionTable::itemPrefab, "carries a QualityTableItem")
      .Field("closeButton", &QualityLevelSelectionTable::closeButton, "carries key navigation")
      .Operation("BuildTable", &QualityLevelSelectionTable::BuildTable);
}
REGISTER_COMPONENT(QualityLevelSelectionTable, engine::Component);

void QualityLevelSelectionTable::Start() { StartRoutine(Build()); }

engine::Routine QualityLevelSelectionTable::Build() {
  BuildTable();
  m_initalized = true;
  // The table and the flag are done before this wait; the co_await is what makes the function a
  // coroutine.
  co_await engine::NextFrame();
}

void QualityLevelSelectionTable::BuildTable() {
  // Without a template no entry is made and the close button's navigation is left as it was.
  if (!itemPrefab) return;
  std::vector<std::string> names;
  for (std::string_view name : QLConfig::QualityLevelNames()) names.emplace_back(name);
  // Kept at 1 or more because it is a divisor below. With singleColumn set, the limit has no
  // effect on the layout.
  const int perColumn = std::max(1, maxEntriesPerColumn);
  const int columns =
      singleColumn ? 1 : (static_cast<int>(names.size()) + perColumn - 1) / perColumn + 1;
  std::vector<engine::SceneObject*> entries =
      SelectionTable::Build(object(), *itemPrefab, names, columns);
  // The position in the list is the level index, so names must stay in QLConfig's order; entries
  // that are null or lack a QualityTableItem are passed over.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (QualityTableItem* item =
            entries[i] ? entries[i]->GetComponent<QualityTableItem>() : nullptr)
      item->AssignQualityLevel(static_cast<int>(i));
  SelectionTable::ChainKeyNavigation(entries, closeButton.TryGet());
}

}  // namespace game
