/*
 * Matches screen text against the word lists of one language. Says and Is pick the list through
 * Said::In, and ShowsLine cuts the text into lines and leaves each to Is. Letters are compared
 * exactly, so the text must come in lower-cased, as the words are.
 */
#include "tools/playtest/newcomer_words.h"

#include <algorithm>
#include <array>
#include <utility>

namespace playtest {

const Words& Said::In(Tongue tongue) const {
  switch (tongue) {
    // Leaves the switch for the shared return below, which also serves a value outside the enum.
    case Tongue::English:
      break;
    case Tongue::German:
      return de;
    case Tongue::Spanish:
      return es;
    case Tongue::French:
      return fr;
    case Tongue::Japanese:
      return ja;
    case Tongue::Korean:
      return ko;
    case Tongue::Portuguese:
      return pt;
    case Tongue::Italian:
      return it;
  }
  return en;
}

Tongue Reader::TongueNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Tongue>, 8> kNames = {{
      {"English", Tongue::English},
      {"German", Tongue::German},
      {"Spanish", Tongue::Spanish},
      {"French", Tongue::French},
      {"Japanese", Tongue::Japanese},
      {"Korean", Tongue::Korean},
      {"Portuguese", Tongue::Portuguese},
      {"Italian", Tongue::Italian},
  }};
  for (const auto& [named, tongue] : kNames)
    if (named == name) return tongue;
  return Tongue::English;
}

bool Reader::Says(const std::string& text, const Said& said) const {
  const Words& words = said.In(tongue_);
  // A word also counts inside a longer one, so an entry may carry a space, as " ring" does, to
  // keep it from matching "during".
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

bool Reader::Is(const std::string& text, const Said& said) const {
  const Words& words = said.In(tongue_);
  return std::find(words.begin(), words.end(), text) != words.end();
}

bool Reader::ShowsLine(const std::string& text, const Said& said) const {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line has no newline after it. For "ok\ngo" the lines are 0 to 2 and 3 to 5; start
    // then becomes 6, past the size, and the loop ends.
    if (end == std::string::npos) end = text.size();
    if (Is(text.substr(start, end - start), said)) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace playtest
