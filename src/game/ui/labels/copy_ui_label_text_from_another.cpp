/*
 * Polls the source label at a fixed frame interval and copies its text to the label on the same
 * object when the two differ.
 */
#include "game/ui/labels/copy_ui_label_text_from_another.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"

namespace game {

namespace {
constexpr int kFramesBetweenCopies = 60;
}

void CopyUILabelTextFromAnother::Describe(engine::Type<CopyUILabelTextFromAnother>& type) {
  type.Field("sourceLabel", &CopyUILabelTextFromAnother::sourceLabel);
}
REGISTER_COMPONENT(CopyUILabelTextFromAnother, engine::Component);

void CopyUILabelTextFromAnother::Update() {
  if (!interval_.ShoudlWeExecuteThisFrameForInterwal(kFramesBetweenCopies)) return;
  engine::UILabel* source = sourceLabel.TryGet();
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  // An empty source does not clear this label, which keeps its last text. Equal texts are skipped
  // so that the label is not set again for nothing.
  if (!source || !label || source->text().empty() || label->text() == source->text()) return;
  label->SetText(source->text());
}

}  // namespace game
