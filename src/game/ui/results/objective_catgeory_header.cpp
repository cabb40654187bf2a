/*
 * Copies `headerText` to the labels of direct children named "HeaderText". It looks each frame
 * because the objectives table sets the field only after creating the row, and writes only when
 * the text differs.
 */
#include "game/ui/results/objective_catgeory_header.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"

namespace game {

void ObjectiveCatgeoryHeader::Describe(engine::Type<ObjectiveCatgeoryHeader>& type) {
  type.Field("headerText", &ObjectiveCatgeoryHeader::headerText);
}
REGISTER_COMPONENT(ObjectiveCatgeoryHeader, engine::Component);

void ObjectiveCatgeoryHeader::Update() {
  for (engine::SceneObject* child : object().children()) {
    if (child->name() != "HeaderText") continue;
    auto* label = child->GetComponent<engine::UILabel>();
    if (label && label->text() != headerText) label->SetText(headerText);
  }
}

}  // namespace game
