/*
 * Joins, upper-cases and looks up label texts without keeping any state.
 */
#include "game/ui/labels/ql_widget_utils.h"

#include "engine/widgets/text_layout.h"
#include "game/core/text/text_database.h"

namespace game {

std::string QLWidgetUtils::FormatTextArrayToWidgetLabel(const std::vector<std::string>& textArray) {
  std::string text;
  for (std::size_t i = 0; i < textArray.size(); ++i) {
    // The break goes before each line but the first, so {"a", "b"} gives "a\nb" with none at the
    // end.
    if (i > 0) text += '\n';
    text += textArray[i];
  }
  return text;
}

std::string QLWidgetUtils::ToUpper(std::string text) { return engine::TextLayout::UpperCase(text); }

std::string QLWidgetUtils::FirstLine(const std::string& fieldID, std::string standIn) {
  TextDatabase* database = TextDatabase::Instance.get();
  if (fieldID.empty() || !database || !TextDatabase::IsReady()) return standIn;
  std::vector<std::string> lines = database->GetLocalizedText(fieldID);
  return lines.empty() ? standIn : lines.front();
}

}  // namespace game
