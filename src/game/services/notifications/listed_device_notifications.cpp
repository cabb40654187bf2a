/*
 * Uses one text file as the only record of the reminders: scheduling appends a line, and listing
 * reads the file afresh.
 */
#include "game/services/notifications/listed_device_notifications.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "game/services/rating/app_rating_service.h"

namespace game {

ListedDeviceNotifications::ListedDeviceNotifications()
    : ListedDeviceNotifications(engine::DataFolder() / "reminders.txt") {}

ListedDeviceNotifications::ListedDeviceNotifications(std::filesystem::path file)
    : file_(std::move(file)) {}

void ListedDeviceNotifications::Initialize() { engine::DeleteFile(file_); }

void ListedDeviceNotifications::SetupNotification(const engine::LocalDateTime& date,
                                                  const std::string& text, bool,
                                                  const std::string&) {
  // The newline ends the entry, so a text that contains one comes back from Reminders() as two.
  const std::string line = AppRatingService::FormatUtc(date.unixSeconds) + " " + text + "\n";
  // A failed write is only logged; the caller is not told.
  if (engine::AppendFile(file_, line) != engine::FileError::None) {
    engine::log::Warning("Notifications: cannot write {}", file_.string());
  }
}

std::vector<std::string> ListedDeviceNotifications::Reminders() const {
  std::vector<std::string> lines;
  const std::string bytes = engine::ReadFile(file_).bytes;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    lines.push_back(bytes.substr(start, end - start));
    // An unterminated last line is still kept, as substr stops at the end of the text. Without the
    // break, npos + 1 would wrap to 0 and the loop would start over forever.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace game
