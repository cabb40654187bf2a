/*
 * Copies text and, if asked, colour from the master label to the label on the same object.
 * OnEnable copies once; Update repeats it each frame while updateEverFrame is set and this label's
 * alpha is above 0.
 */
#include "game/ui/labels/slave_label.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_label.h"

namespace game {

void SlaveLabel::Describe(engine::Type<SlaveLabel>& type) {
  type.Field("updateEverFrame", &SlaveLabel::updateEverFrame, "follow every frame while shown")
      .Field("copyText", &SlaveLabel::copyText)
      .Field("copyColor", &SlaveLabel::copyColor)
      .Field("masterLabel", &SlaveLabel::masterLabel)
      .Operation("UpdateLabel", &SlaveLabel::UpdateLabel);
}
REGISTER_COMPONENT(SlaveLabel, engine::Component);

void SlaveLabel::UpdateLabel() {
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  engine::UILabel* master = masterLabel.TryGet();
  // Without a label or a live master nothing is copied, and this label keeps what it last showed.
  if (!label || !master) return;
  // The comparison spares the label a new SetText on frames where the master's text is the same.
  if (copyText && label->text() != master->text()) label->SetText(master->text());
  if (copyColor) label->SetColor(master->color);
}

void SlaveLabel::Update() {
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (updateEverFrame && label && label->alpha() > 0) UpdateLabel();
}

}  // namespace game
