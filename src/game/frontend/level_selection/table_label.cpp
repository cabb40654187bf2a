/*
 * Looks up the label on its own object and the table above it once, at creation, so that later
 * calls to Show work on the kept references; either may be absent.
 */
#include "game/frontend/level_selection/table_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_table.h"

namespace game {

void TableLabel::Describe(engine::Type<TableLabel>& type) {
  type.Field("repositionParentTable", &TableLabel::repositionParentTable,
             "lay the table around it out again after a change");
}
REGISTER_COMPONENT(TableLabel, engine::Component);

void TableLabel::OnCreate() {
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) label_ = *label;
  if (engine::UITable* table = object().GetComponentInParent<engine::UITable>()) table_ = *table;
}

void TableLabel::Show(const std::string& text) {
  if (label_) label_->SetText(text);
  // Asked for after the text is set, so that the layout is made for the new text.
  if (repositionParentTable && table_) table_->RequestLayout();
}

}  // namespace game
