/*
 * Copies the levelName of the icon found among its parents into the label on its own object, once
 * when Update finds that icon and again at each enable.
 */
#include "game/frontend/progress_map/progress_map_icon_level_label.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/frontend/progress_map/progress_map_icon.h"

namespace game {

void ProgressMapIconLevelLabel::Describe(engine::Type<ProgressMapIconLevelLabel>&) {}
REGISTER_COMPONENT(ProgressMapIconLevelLabel, engine::Component);

void ProgressMapIconLevelLabel::ShowName() {
  // The label is looked up until found, then kept. An enable before Update has found the icon sets
  // no text.
  if (!label_)
    if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) label_ = *label;
  if (label_ && _progressMapIcon) label_->SetText(_progressMapIcon->levelName);
}

void ProgressMapIconLevelLabel::OnEnable() { ShowName(); }

void ProgressMapIconLevelLabel::Update() {
  // The name arriving later is shown at the next enable.
  if (_progressMapIcon) return;
  if (ProgressMapIcon* icon = object().GetComponentInParent<ProgressMapIcon>()) {
    _progressMapIcon = *icon;
    ShowName();
  }
}

}  // namespace game
