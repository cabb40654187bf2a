#pragma once

// The player's country as the desktop's locale tells it: the territory of a name such as
// "de_AT.UTF-8@euro". It answers the country look-ups without any connection. A locale without
// a territory ("C", "POSIX", "en") leaves the country unknown.

#include <optional>
#include <string>
#include <string_view>

namespace game {

class LocaleCountry {
 public:
  /// The upper-case two-letter territory of a locale name, if it has one.
  static std::optional<std::string> TerritoryOf(std::string_view locale);
  /// The territory of the locale that messages use: LC_ALL, then LC_MESSAGES, then LANG.
  static std::optional<std::string> Current();
};

}  // namespace game
