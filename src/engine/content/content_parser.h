#pragma once

// Turns the YAML text of one content file into ContentNodes, each with its file and line, maps
// in the order they were written. Nothing outside this module sees the YAML library.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/content_node.h"

namespace engine {

class ContentParser {
 public:
  /// The file's one document; none, with `error` as "file:line: message", when it is not YAML
  /// or a map repeats a key.
  static std::optional<ContentNode> Parse(std::string_view text, const std::string& file,
                                          std::string& error);
};

}  // namespace engine
