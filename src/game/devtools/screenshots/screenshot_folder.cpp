/*
 * Picks a base folder, makes "Screenshots" below it and builds time-stamped file names for the
 * capture tools. Get looks the setting up at each call, so a new value counts from the next
 * capture.
 */
#include "game/devtools/screenshots/screenshot_folder.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"

namespace game {

std::filesystem::path ScreenshotFolder::Get() {
  std::filesystem::path base;
  const std::string chosen = engine::StoredSettings::Instance().GetString(kSetting, "");
  std::error_code error;
  if (!chosen.empty()) {
    base = chosen;
  } else {
    const std::filesystem::path desktop = engine::DesktopFolder();
    base = std::filesystem::is_directory(desktop, error) ? desktop : engine::DataFolder();
  }
  std::filesystem::path folder = base / "Screenshots";
  std::filesystem::create_directories(folder, error);
  // create_directories returns false for a folder that already exists, so the error code is what
  // tells failure.
  if (error) {
    engine::log::Error("Screenshots cannot be kept in {}: {}", folder.string(), error.message());
    return {};
  }
  return folder;
}

std::string ScreenshotFolder::FileName(std::string_view prefix, int number) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the local tm, where std::localtime would use a shared one.
  localtime_r(&now, &local);
  // The number keeps apart pictures taken within the same second.
  return fmt::format("{}_{:%Y-%m-%d_%H-%M-%S}_{}.png", prefix, local, number);
}

}  // namespace game
