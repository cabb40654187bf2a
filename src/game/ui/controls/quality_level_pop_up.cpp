/*
 * Fills the pop-up list on its own object with the engine's quality level names whenever it is
 * enabled, and hands a changed value back to the engine by name.
 */
#include "game/ui/controls/quality_level_pop_up.h"

#include "engine/render/quality.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_popup_list.h"

namespace game {

void QualityLevelPopUp::Describe(engine::Type<QualityLevelPopUp>&) {}
REGISTER_COMPONENT(QualityLevelPopUp, engine::Component);

void QualityLevelPopUp::OnCreate() {
  if (auto* list = object().GetComponent<engine::UIPopupList>())
    list->OnChanged.Add(this, &QualityLevelPopUp::OnValueChange);
}

void QualityLevelPopUp::OnEnable() {
  auto* list = object().GetComponent<engine::UIPopupList>();
  if (!list) return;
  std::span<const std::string> names = engine::Quality::names();
  list->items.assign(names.begin(), names.end());
  int level = engine::Quality::level();
  // With three names, levels 0 to 2 pass. A level outside the names, or an empty set of names,
  // leaves the list's value as it was.
  if (level >= 0 && level < static_cast<int>(names.size())) list->SetValue(names[level]);
}

void QualityLevelPopUp::OnValueChange(const std::string& value) { engine::Quality::Set(value); }

}  // namespace game
