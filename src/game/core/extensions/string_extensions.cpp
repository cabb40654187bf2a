/*
 * Finds the places of one text in another and strips control bytes from a text.
 */
#include "game/core/extensions/string_extensions.h"

#include <stdexcept>

namespace game {

std::vector<int> StringExtensions::AllIndexesOf(std::string_view str, std::string_view value) {
  if (value.empty()) throw std::invalid_argument("the string to find may not be empty (value)");
  std::vector<int> indexes;
  // The search resumes behind the whole match, so "aa" in "aaaa" gives 0 and 2.
  for (std::size_t at = str.find(value); at != std::string_view::npos;
       at = str.find(value, at + value.size()))
    indexes.push_back(static_cast<int>(at));
  return indexes;
}

std::string StringExtensions::RemoveLineEndings(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (const char c : text) {
    // Compared as unsigned, so that UTF-8 bytes from 0x80 up, negative in a signed char, are kept.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) clean += c;
  }
  return clean;
}

}  // namespace game
