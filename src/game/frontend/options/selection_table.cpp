/*
 * Makes the entries of a selection pane and links them for key navigation. Callers run Build
 * first, fill in the entries it returns, then pass the same list to ChainKeyNavigation. The class
 * keeps no state; entries are children of the table, and the returned pointers do not own them.
 */
#include "game/frontend/options/selection_table.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_key_navigation.h"
#include "engine/widgets/ui_table.h"

namespace game {

std::vector<engine::SceneObject*> SelectionTable::Build(engine::SceneObject& table,
                                                        const engine::SceneObject& itemPrefab,
                                                        const std::vector<std::string>& names,
                                                        int columns) {
  std::vector<engine::SceneObject*> entries;
  for (std::size_t i = 0; i < names.size(); ++i) {
    engine::SceneObject& entry = engine::World::Get().Instantiate(itemPrefab, &table);
    // The index leads the name: the first entry for "English" is "0_English".
    entry.SetName(std::to_string(i) + "_" + names[i]);
    entries.push_back(&entry);
  }
  if (engine::UITable* layout = table.GetComponent<engine::UITable>()) {
    // In list order, as the keys move: by name "10_" would come before "2_".
    layout->sorting = engine::TableSorting::None;
    layout->columns = columns;
    // Comes last, so that the layout uses the new children, order and column count.
    layout->Reposition();
  }
  return entries;
}

void SelectionTable::ChainKeyNavigation(const std::vector<engine::SceneObject*>& entries,
                                        engine::SceneObject* closeButton) {
  // Entries that are null, inactive or without key navigation are dropped before linking. If the
  // middle one of three is inactive, the first and third become direct neighbours.
  std::vector<engine::UIKeyNavigation*> keys;
  for (engine::SceneObject* entry : entries)
    if (entry && entry->active())
      if (engine::UIKeyNavigation* key = entry->GetComponent<engine::UIKeyNavigation>())
        keys.push_back(key);
  engine::Ref<engine::SceneObject> close(closeButton);
  // Every entry is linked to its active neighbours, so that Down reaches the last one too.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The ends of the chain lead to the close button; a single entry has it both above and below.
    keys[i]->onUp = i == 0 ? close : engine::Ref<engine::SceneObject>(&keys[i - 1]->object());
    keys[i]->onDown =
        i + 1 == keys.size() ? close : engine::Ref<engine::SceneObject>(&keys[i + 1]->object());
  }
  engine::UIKeyNavigation* closeKeys =
      closeButton ? closeButton->GetComponent<engine::UIKeyNavigation>() : nullptr;
  // The entries above are linked by now, even if the close button has no key navigation of its
  // own.
  if (!closeKeys) return;
  if (!keys.empty()) closeKeys->onUp = engine::Ref<engine::SceneObject>(&keys.back()->object());
  // Must be set before the component is enabled again below, which is when it is acted on.
  closeKeys->startsSelected = true;
  // Enabled afresh, it takes the selection.
  closeKeys->SetEnabled(false);
  closeKeys->SetEnabled(true);
}

}  // namespace game
