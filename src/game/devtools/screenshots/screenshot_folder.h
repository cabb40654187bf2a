#pragma once

// Where developer captures go: "Screenshots" under the desktop folder, or under the game's data
// folder where there is no desktop; the stored setting "SCREENSHOT_FOLDER" overrides both. Files
// are named by local date and time, without characters that some file systems refuse.

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

class ScreenshotFolder {
 public:
  static constexpr std::string_view kSetting = "SCREENSHOT_FOLDER";

  /// The folder, made when missing; empty (with an error logged) when it cannot be made.
  static std::filesystem::path Get();
  /// "<prefix>_YYYY-MM-DD_HH-MM-SS_<number>.png" of the present local time.
  static std::string FileName(std::string_view prefix, int number);
};

}  // namespace game
