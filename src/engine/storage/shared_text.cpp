#include "engine/storage/shared_text.h"

#include <ostream>

namespace engine::nrbf {

SharedText::SharedText(std::string text) {
  // The empty text needs no buffer: default members and types stay free.
  if (!text.empty()) text_ = std::make_shared<const std::string>(std::move(text));
}

const std::string& SharedText::str() const {
  static const std::string kEmpty;
  return text_ ? *text_ : kEmpty;
}

std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.str(); }

}  // namespace engine::nrbf
