/*
 * Checks that setup lists four reminders at weekly steps from the moment it runs, and that a later
 * setup leaves only its own. Time comes from a replaced clock that stays in force until Restore,
 * so the dates are exact.
 */
#include "game/services/notifications/device_notification_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/local_clock.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"
#include "game/services/notifications/listed_device_notifications.h"

namespace game {
namespace {

void SetClock(std::int64_t unixSeconds) {
  engine::LocalClock::Replace([unixSeconds] {
    engine::LocalDateTime now;
    now.unixSeconds = unixSeconds;
    return now;
  });
}

TEST(DeviceNotificationManager, ListsTheFourRemindersCountedFromEachSetup) {
  ListedDeviceNotifications reminders(engine::DataFolder() / "reminders.txt");
  SetClock(0);
  DeviceNotificationManager::Setup(reminders);
  EXPECT_EQ(engine::StoredSettings::Instance().GetInt("NOTIFICATIONS_SETUP"), 1);
  reminders.Initialize();
  // One day later, 1970-01-02, so the reminders fall 7, 14, 21 and 28 days on: the 9th, 16th, 23rd
  // and 30th. Dates counted from the first setup, such as the 8th, must be gone.
  SetClock(86400);
  DeviceNotificationManager::Setup(reminders);
  engine::LocalClock::Restore();
  EXPECT_EQ(reminders.Reminders(),
            (std::vector<std::string>{
                "1970-01-09T00:00:00Z Your Chopper is armed and ready Kestle!",
                "1970-01-16T00:00:00Z The polar bears demands to see your flying skills!",
                "1970-01-23T00:00:00Z Time to get into that chopper Kestle!",
                "1970-01-30T00:00:00Z Kestle, we need you!",
            }));
}

}  // namespace
}  // namespace game
