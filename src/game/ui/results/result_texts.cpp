#include "game/ui/results/result_texts.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"

namespace game {

std::string ResultTexts::Line(const char* fieldID, const char* standIn) {
  TextDatabase* database = TextDatabase::Instance.get();
  if (!GameSystems::isReady || !database || !TextDatabase::IsReady()) return standIn;
  std::vector<std::string> lines = database->GetLocalizedText(fieldID);
  return lines.empty() ? std::string(standIn) : lines.front();
}

void ResultTexts::SetLabel(engine::Component& component, const std::string& text) {
  auto* label = component.object().GetComponent<engine::UILabel>();
  if (label && label->text() != text) label->SetText(text);
}

}  // namespace game
