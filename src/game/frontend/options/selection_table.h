#pragma once

// What the language and quality panes share: a table of entries made from one template, named
// after their place in the list and laid out in that order, and chained for up and down keys from
// the pane's close button through every entry and back to it.

#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class SelectionTable {
 public:
  SelectionTable() = delete;

  /// One active child of `table` per name, named index + "_" + name, in order; null entries
  /// where the template could not be made. The layout keeps the list order, takes `columns` and
  /// is laid out.
  static std::vector<engine::SceneObject*> Build(engine::SceneObject& table,
                                                 const engine::SceneObject& itemPrefab,
                                                 const std::vector<std::string>& names,
                                                 int columns);
  /// Chains the entries' key navigation between the close button above the first and below the
  /// last, and gives the close button the selection.
  static void ChainKeyNavigation(const std::vector<engine::SceneObject*>& entries,
                                 engine::SceneObject* closeButton);
};

}  // namespace game
