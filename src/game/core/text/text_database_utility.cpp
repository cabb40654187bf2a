/*
 * Expands "#WS" lines into runs of spaces: ParseWhiteSpaceTags sends each line that
 * IsWhiteSpaceTag accepts through ParseStringWithWhiteSpaceTag, and copies the rest.
 */
#include "game/core/text/text_database_utility.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

// A tag's number is a count of spaces; a wild one must not make a line of gigabytes.
constexpr int kMostSpaces = 1000;

}  // namespace

std::vector<std::string> TextDatabaseUtility::ParseWhiteSpaceTags(
    const std::vector<std::string>& lines) {
  std::vector<std::string> parsed;
  parsed.reserve(lines.size());
  for (const std::string& line : lines)
    parsed.push_back(IsWhiteSpaceTag(line) ? ParseStringWithWhiteSpaceTag(line) : line);
  return parsed;
}

bool TextDatabaseUtility::IsWhiteSpaceTag(std::string_view line) {
  return line.size() > WhiteSpaceTag.size() && line.starts_with(WhiteSpaceTag);
}

std::string TextDatabaseUtility::ParseStringWithWhiteSpaceTag(std::string_view line) {
  return std::string(static_cast<std::size_t>(GetNumberOfWhiteSpaces(line)), ' ');
}

// "#WS 5" gives 5, the fourth character being skipped whatever it is. "#WS5" gives 0 because the 5
// stands in the separator's place, and "#WS 5x" gives 0 for its trailing character.
int TextDatabaseUtility::GetNumberOfWhiteSpaces(std::string_view line) {
  const std::size_t start = WhiteSpaceTag.size() + 1;
  if (line.size() <= start) return 0;
  const std::string_view digits = line.substr(start);
  int count = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (error != std::errc() || end != digits.data() + digits.size() || count < 0) return 0;
  // 5000 is cut to 1000, whereas a number too large for int has already returned 0.
  return std::min(count, kMostSpaces);
}

}  // namespace game
