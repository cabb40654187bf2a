/*
 * Measures the active children's widgets, then places them row by row downwards from the top left.
 * `Reposition` does both passes at once, while `RequestLayout` queues a single call to it with the
 * event system. The cell, column and row lists are refilled by each layout; `size_` keeps the
 * result for `size()`.
 */
#include "engine/widgets/ui_table.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/widget.h"

namespace engine {

void UITable::Describe(Type<UITable>& type) {
  type.Field("columns", &UITable::columns, "cells a row; 0: one row")
      .Field("padding", &UITable::padding, "units between cells")
      .Field("cellSize", &UITable::cellSize, "units of every cell; 0: as the cells need")
      .Field("sorting", &UITable::sorting, "None keeps the child order")
      .Field("repositionOnEnable", &UITable::repositionOnEnable)
      .Field("centred", &UITable::centred, "centre the grid on the table's position")
      .Field("onReposition", &UITable::onReposition, "called after each layout")
      .Operation("Reposition", &UITable::Reposition)
      .Operation("RequestLayout", &UITable::RequestLayout);
}
REGISTER_COMPONENT(UITable, Component);

void UITable::OnEnable() {
  if (repositionOnEnable) Reposition();
}

void UITable::RequestLayout() {
  // A request is pending only while the event system that holds it lives; one lost with it
  // must not keep the table from ever laying out again.
  if (requestedFrom_) return;
  UiEventSystem& events = UiEventSystem::Get();
  requestedFrom_ = Ref<UiEventSystem>(&events);
  events.RequestLayout(
      [this] {
        // Clearing the mark before the layout lets an `onReposition` callback request another one.
        requestedFrom_.Reset();
        Reposition();
      },
      this);
}

void UITable::Reposition() {
  cells_.clear();
  // A row destroyed this tick still hangs here until the tick ends; it takes no cell.
  for (SceneObject* child : object().children())
    if (child->activeSelf() && !child->destroying()) cells_.push_back(child);
  // The stable sort keeps child order among equal names.
  if (sorting == TableSorting::Alphabetic)
    std::stable_sort(cells_.begin(), cells_.end(), [](const SceneObject* a, const SceneObject* b) {
      return a->name() < b->name();
    });
  const int count = static_cast<int>(cells_.size());
  const int perRow = columns > 0 ? columns : std::max(count, 1);
  // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows. With no cells there are 0 rows, and
  // `perRow` is at least 1, so the division holds.
  const int rows = (count + perRow - 1) / perRow;
  columnWidths_.assign(static_cast<std::size_t>(perRow), 0.0f);
  rowHeights_.assign(static_cast<std::size_t>(rows), 0.0f);
  auto rectOf = [](const SceneObject* cell) {
    const Widget* widget = cell->GetComponent<Widget>();
    // A child without a widget still takes a cell, but adds no width or height of its own.
    return widget ? widget->localRect() : Rect{};
  };
  for (int i = 0; i < count; ++i) {
    const Rect r = rectOf(cells_[i]);
    columnWidths_[i % perRow] =
        cellSize.x > 0 ? cellSize.x : std::max(columnWidths_[i % perRow], r.width);
    rowHeights_[i / perRow] =
        cellSize.y > 0 ? cellSize.y : std::max(rowHeights_[i / perRow], r.height);
  }
  float width = 0;
  for (float w : columnWidths_) width += w;
  float height = 0;
  for (float h : rowHeights_) height += h;
  // Padding counts the gaps between cells, one fewer than the cells; the floor of 0 keeps an empty
  // table from getting a negative height.
  size_ = {width + padding.x * static_cast<float>(std::max(perRow - 1, 0)),
           height + padding.y * static_cast<float>(std::max(rows - 1, 0))};
  const glm::vec2 origin = centred ? glm::vec2(-size_.x / 2, size_.y / 2) : glm::vec2(0);
  float y = origin.y;
  for (int row = 0; row < rows; ++row) {
    float x = origin.x;
    for (int column = 0; column < perRow; ++column) {
      const int i = row * perRow + column;
      if (i >= count) break;
      SceneObject& cell = *cells_[i];
      const Rect r = rectOf(&cell);
      // Subtracting the rectangle's own edges puts the cell's top left corner at (x, y) wherever
      // its origin lies. A 100x40 cell centred on its origin goes to (50, -20) for the corner (0,
      // 0).
      const glm::vec3 at{x - r.xMin(), y - r.yMax(), cell.localPosition().z};
      if (at != cell.localPosition()) cell.SetLocalPosition(at);
      x += columnWidths_[column] + padding.x;
    }
    y -= rowHeights_[row] + padding.y;
  }
  // Runs after each layout, even when no cell moved or there are none.
  onReposition.Invoke();
}

}  // namespace engine
