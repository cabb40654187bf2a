/*
 * Cuts the country out of a locale name by its text alone, taking the name from the environment.
 */
#include "game/services/privacy/locale_country.h"

#include <cstdlib>

namespace game {

namespace {
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::optional<std::string> LocaleCountry::TerritoryOf(std::string_view locale) {
  // With neither mark present, end is npos and substr keeps the whole name.
  const std::size_t end = locale.find_first_of(".@");
  const std::string_view name = locale.substr(0, end);
  const std::size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  const std::string_view territory = name.substr(underscore + 1);
  // Longer parts give no country: "zh_Hans_CN" leaves "Hans_CN", and "es_419" leaves three digits.
  if (territory.size() != 2 || !IsLetter(territory[0]) || !IsLetter(territory[1])) {
    return std::nullopt;
  }
  return std::string{Upper(territory[0]), Upper(territory[1])};
}

std::optional<std::string> LocaleCountry::Current() {
  // The first variable that is set and not empty decides, as it does for the C library.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // Returns even without a territory: LC_ALL=C gives none, although LANG may be "de_AT".
    if (value && *value) return TerritoryOf(value);
  }
  return std::nullopt;
}

}  // namespace game
