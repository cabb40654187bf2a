#include "game/ui/labels/ql_widget_utils.h"

namespace game {

std::string QLWidgetUtils::FormatTextArrayToWidgetLabel(const std::vector<std::string>& textArray) {
  std::string text;
  for (std::size_t i = 0; i < textArray.size(); ++i) {
    if (i > 0) text += '\n';
    text += textArray[i];
  }
  return text;
}

}  // namespace game
