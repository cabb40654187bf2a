/*
 * Answers questions about the machine from three sources: locale variables, `uname` and SDL.
 * Language and territory both start at `MessagesLocale` and go through `Split`, and the `OfLocale`
 * variants take the text directly. Screen and window sizes fall back step by step to a fixed size,
 * so they give an answer even before video is initialised. Nothing is cached: each call asks
 * again.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "engine/platform/window.h"

namespace engine {

namespace {

constexpr glm::ivec2 kScreenWithoutDisplay{1280, 720};

struct LanguageCode {
  std::string_view code;
  SystemLanguage language;
};

// The first matching code wins. The Chinese entry is only a marker that sends the lookup on to
// `ChineseOf`.
constexpr LanguageCode kLanguages[] = {
    {"en", SystemLanguage::English},   {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},   {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},     {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},    {"de", SystemLanguage::German},
    {"it", SystemLanguage::Italian},   {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian}, {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},   {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},   {"tr", SystemLanguage::Turkish},
};

// The locale that names the language of messages, as the C library picks it.
std::string_view MessagesLocale() {
  // The order is the priority, and a variable set to empty counts as unset. The returned view
  // points into the environment, not at a copy.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

// "ll_TT.codeset@modifier" cut into its parts; "ll-Script-TT" is accepted too.
struct LocaleParts {
  std::string_view language;
  std::string_view territory;
  std::string_view script;
};

// "zh_Hant_TW.UTF-8" becomes language "zh", script "Hant" and territory "TW". Without a separator
// the whole text is the language.
LocaleParts Split(std::string_view locale) {
  // The codeset has to go first: the '-' in "UTF-8" would otherwise split off "8" as a territory.
  locale = locale.substr(0, locale.find_first_of(".@"));
  LocaleParts parts;
  std::size_t at = locale.find_first_of("_-");
  parts.language = locale.substr(0, at);
  while (at != std::string_view::npos) {
    const std::size_t next = locale.find_first_of("_-", at + 1);
    std::string_view piece = locale.substr(
        at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
    // Length alone tells the parts apart: four characters make a script, any other non-empty piece
    // a territory. A later piece of the same sort replaces the earlier one.
    if (piece.size() == 4)
      parts.script = piece;
    else if (!piece.empty())
      parts.territory = piece;
    at = next;
  }
  return parts;
}

// Lengths must match as well, so "e" or an empty text does not equal "en". Setting bit 0x20 folds
// ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

// Script outranks territory: "zh_Hans_HK" is simplified although HK alone means traditional. With
// neither recognised, the answer stays plain Chinese.
SystemLanguage ChineseOf(const LocaleParts& parts) {
  if (EqualsIgnoringCase(parts.script, "Hant")) return SystemLanguage::ChineseTraditional;
  if (EqualsIgnoringCase(parts.script, "Hans")) return SystemLanguage::ChineseSimplified;
  for (std::string_view traditional : {"TW", "HK", "MO"})
    if (EqualsIgnoringCase(parts.territory, traditional)) return SystemLanguage::ChineseTraditional;
  for (std::string_view simplified : {"CN", "SG"})
    if (EqualsIgnoringCase(parts.territory, simplified)) return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

// "C.UTF-8" counts as "C", since `Split` drops the codeset. An empty locale matches no entry and
// gives Unknown.
SystemLanguage Device::LanguageOfLocale(std::string_view locale) {
  const LocaleParts parts = Split(locale);
  // "C" and "POSIX" say nothing of a language; the game reads them as English.
  if (parts.language == "C" || parts.language == "POSIX") return SystemLanguage::English;
  for (const LanguageCode& entry : kLanguages) {
    if (!EqualsIgnoringCase(parts.language, entry.code)) continue;
    if (entry.language == SystemLanguage::Chinese) return ChineseOf(parts);
    return entry.language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage Device::systemLanguage() { return LanguageOfLocale(MessagesLocale()); }

std::optional<std::string> Device::TerritoryOfLocale(std::string_view locale) {
  const LocaleParts parts = Split(locale);
  if (parts.territory.empty()) return std::nullopt;
  std::string territory(parts.territory);
  // Upper-cases ASCII letters by hand, independent of the C locale: "ca_es" gives "ES".
  for (char& c : territory)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return territory;
}

std::optional<std::string> Device::territory() { return TerritoryOfLocale(MessagesLocale()); }

std::string Device::operatingSystem() {
  utsname name{};
  // If the kernel gives no answer, the platform name stands alone.
  if (uname(&name) != 0) return std::string(kPlatform);
  return fmt::format("{} {}", kPlatform, name.release);
}

glm::ivec2 Device::screenSize() {
  SDL_DisplayMode mode{};
  // SDL is asked for the desktop mode only once its video part is running; a failed query falls
  // through to the window.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0)
    return {mode.w, mode.h};
  if (Window* window = Window::Current()) return window->drawableSize();
  return kScreenWithoutDisplay;
}

glm::ivec2 Device::windowSize() {
  if (Window* window = Window::Current()) return window->drawableSize();
  return kScreenWithoutDisplay;
}

Rect Device::safeArea() {
  const glm::ivec2 size = windowSize();
  return Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}

std::vector<DisplayMode> Device::displayModes() {
  std::vector<DisplayMode> modes;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return modes;
  // SDL reports an error as a negative count, which skips the loop and leaves the list empty.
  const int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    // One unreadable mode is passed over without losing the rest. Entries keep SDL's order, larger
    // sizes first.
    if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
    DisplayMode entry{{mode.w, mode.h}, mode.refresh_rate};
    // Modes that differ only in pixel format come more than once.
    if (std::find(modes.begin(), modes.end(), entry) == modes.end()) modes.push_back(entry);
  }
  return modes;
}

std::string_view Device::appVersion() { return VANTORR_VERSION; }

}  // namespace engine
