#include "game/ui/results/result_texts.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

std::string ResultTexts::Line(const char* fieldID, const char* standIn) {
  if (!GameSystems::isReady) return standIn;
  return QLWidgetUtils::FirstLine(fieldID, standIn);
}

void ResultTexts::SetLabel(engine::Component& component, const std::string& text) {
  auto* label = component.object().GetComponent<engine::UILabel>();
  // An object without a label is passed over.
  if (label && label->text() != text) label->SetText(text);
}

}  // namespace game
