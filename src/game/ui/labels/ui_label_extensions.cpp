#include "game/ui/labels/ui_label_extensions.h"

#include <string>

#include "engine/widgets/ui_label.h"

namespace game {

namespace {

int Characters(std::string_view text) {
  int count = 0;
  for (char byte : text)
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

int UILabelExtensions::CurrentLineCount(engine::UILabel& label) {
  const std::string& text = label.processedText();
  if (text.empty()) return 0;
  int lines = 1;
  for (char byte : text)
    if (byte == '\n') ++lines;
  return lines;
}

int UILabelExtensions::CharacterCountForLastLine(engine::UILabel& label) {
  const std::string& text = label.processedText();
  if (text.empty()) return 0;
  std::size_t last = text.rfind('\n');
  return Characters(last == std::string::npos ? std::string_view(text)
                                              : std::string_view(text).substr(last + 1));
}

}  // namespace game
