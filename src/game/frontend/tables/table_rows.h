#pragma once

// What the high-score and achievement tables share: rows taken from the interface's pool are laid
// out top down under the table, each as tall as its collider, and go back to the pool when the
// table is cleared.

#include <vector>

#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class GUIElementSpawnerBaseClass;

class TableRows {
 public:
  TableRows() = delete;

  /// Puts row `index` under `table` at `x`, below the rows before it with `padding` between;
  /// the row keeps its own rotation and scale.
  static void Place(engine::SceneObject& row, engine::SceneObject& table, float x, int index,
                    float padding);
  /// Returns every row still shown to the pool and empties the list.
  static void Clear(GUIElementSpawnerBaseClass& owner,
                    std::vector<engine::Ref<engine::SceneObject>>& rows);
};

}  // namespace game
