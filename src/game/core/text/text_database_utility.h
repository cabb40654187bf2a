#pragma once

// White-space tags in text lines: a line "#WS" + one separator + a number stands for that many
// spaces, so that multi-line texts can be laid out and timed with blank room in them.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class TextDatabaseUtility {
 public:
  TextDatabaseUtility() = delete;

  static constexpr std::string_view WhiteSpaceTag = "#WS";

  /// Each tag line becomes its run of spaces; other lines are copied; the order is kept.
  static std::vector<std::string> ParseWhiteSpaceTags(const std::vector<std::string>& lines);
  /// Longer than "#WS" and beginning with it.
  static bool IsWhiteSpaceTag(std::string_view line);
  static std::string ParseStringWithWhiteSpaceTag(std::string_view line);
  /// The number after "#WS" and its separator; 0 when nothing (or no number) follows.
  static int GetNumberOfWhiteSpaces(std::string_view line);
};

}  // namespace game
