#pragma once

// Reminders kept as a list in `reminders.txt` in the data folder, one a line ("<ISO 8601 UTC>
// <text>"), for a person or a desktop tool to read; nothing is installed on the desktop.

#include <filesystem>
#include <string>
#include <vector>

#include "game/services/notifications/device_notifications_base_class.h"

namespace game {

class ListedDeviceNotifications : public DeviceNotificationsBaseClass {
 public:
  ListedDeviceNotifications();
  explicit ListedDeviceNotifications(std::filesystem::path file);

  /// Starts a new list.
  void Initialize() override;
  void SetupNotification(const engine::LocalDateTime& date, const std::string& text, bool hasAction,
                         const std::string& soundName) override;

  std::vector<std::string> Reminders() const;

 private:
  std::filesystem::path file_;
};

}  // namespace game
