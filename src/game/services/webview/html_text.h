#pragma once

// The readable text of a simple HTML page: headings (in capitals, so that they read as such),
// paragraphs and list items, each a line of its own, with tags dropped and the common entities
// decoded. Scripts and styles are left out
// whole; nothing in the page is ever run.

#include <string>
#include <string_view>

namespace game {

class HtmlText {
 public:
  /// Blocks separated by a blank line; list items start with "- ".
  static std::string Extract(std::string_view html);
};

}  // namespace game
