#pragma once

// `Device` answers what the game asks about the machine it runs on: the platform ("Linux"), a
// generic model and name (never the host or user name, which are the player's own), the system
// language and territory from the locale, the screen, the display modes and the version of the
// game. The safe area is the whole window and the DPI is reported as 0, as the game expects of
// a desktop.

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace engine {

enum class SystemLanguage {
  Unknown,
  English,
  Catalan,
  Chinese,  ///< Chinese with no script or territory to tell which.
  ChineseSimplified,
  ChineseTraditional,
  Danish,
  Dutch,
  Finnish,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Russian,
  Spanish,
  Swedish,
  Turkish,
};

struct DisplayMode {
  glm::ivec2 size{0};   ///< Pixels.
  int refreshRate = 0;  ///< Hertz; 0 when unknown.
  bool operator==(const DisplayMode&) const = default;
};

class Device {
 public:
  static constexpr std::string_view kPlatform = "Linux";
  static constexpr std::string_view kModel = "PC";
  static constexpr std::string_view kName = "Computer";
  static constexpr std::string_view kType = "Desktop";

  /// From LC_ALL, LC_MESSAGES or LANG, the first that is set ("ca_ES.UTF-8" is Catalan,
  /// "zh_TW" and "zh_Hant" traditional Chinese, "zh_CN" and "zh_Hans" simplified).
  static SystemLanguage systemLanguage();
  static SystemLanguage LanguageOfLocale(std::string_view locale);
  /// The locale's territory ("ES" of "ca_ES.UTF-8"), or none.
  static std::optional<std::string> territory();
  static std::optional<std::string> TerritoryOfLocale(std::string_view locale);

  /// "Linux" and the kernel release.
  static std::string operatingSystem();
  /// The desktop's size in pixels; the window's (or 1280x720) where there is no display.
  static glm::ivec2 screenSize();
  static float dpi() { return 0; }
  /// The whole window (or view) in pixels: nothing on a desktop covers part of it.
  static Rect safeArea();
  /// The window's drawable size in pixels, or 1280x720 without a window.
  static glm::ivec2 windowSize();
  /// The modes of the first display, largest first, no duplicates.
  static std::vector<DisplayMode> displayModes();
  /// The game's version, as the build states it.
  static std::string_view appVersion();
};

}  // namespace engine
