#pragma once

// Searching and cleaning texts for label layout.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class StringExtensions {
 public:
  StringExtensions() = delete;

  /// Every start of `value` in `str`, matches not overlapping; throws `std::invalid_argument`
  /// for an empty `value`.
  static std::vector<int> AllIndexesOf(std::string_view str, std::string_view value);
  /// `text` without control characters, line breaks included.
  static std::string RemoveLineEndings(std::string_view text);
};

}  // namespace game
