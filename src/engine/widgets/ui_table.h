#pragma once

// A `UITable` lays its active children out in a grid: a given number of columns (0: one row),
// each column as wide as its widest cell and each row as tall as its tallest (or every cell of a
// fixed size, for a grid of icons), with padding
// between them, in child order unless sorted by name. A layout asked for with `RequestLayout`
// runs after the tick's late updates, so it sees texts set in that tick; `Reposition` lays out at
// once. Laying out an unchanged table moves nothing, so it is cheap enough for every tick.

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/callbacks.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {

class UiEventSystem;

enum class TableSorting { None, Alphabetic };
ENUM_NAMES(TableSorting, None, Alphabetic);

class UITable : public Component {
 public:
  int columns = 0;
  glm::vec2 padding{0};   ///< Units between cells.
  glm::vec2 cellSize{0};  ///< A grid's fixed cell, in units; 0: as the cells' widgets need.
  TableSorting sorting = TableSorting::None;
  bool repositionOnEnable = true;
  /// The grid is centred on the table's own position (a row of buttons whose count varies);
  /// otherwise its top left corner is there.
  bool centred = false;
  Callbacks onReposition;

  void Reposition();
  /// Lays out after this tick's late updates.
  void RequestLayout();
  /// The table's own size after the last layout, in units.
  glm::vec2 size() const { return size_; }

  static void Describe(Type<UITable>& type);

 protected:
  void OnEnable() override;

 private:
  std::vector<SceneObject*> cells_;
  std::vector<float> columnWidths_;
  std::vector<float> rowHeights_;
  glm::vec2 size_{0};
  Ref<UiEventSystem> requestedFrom_;  ///< Who holds the pending layout, if one is asked for.
};

}  // namespace engine
