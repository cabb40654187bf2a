/*
 * Turns a fixed table of day offsets and texts into dated reminders and hands them, in table
 * order, to the target that the caller passes in.
 */
#include "game/services/notifications/device_notification_manager.h"

#include "engine/platform/local_clock.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"
#include "engine/storage/stored_settings.h"
#include "game/services/notifications/device_notifications_base_class.h"

namespace game {

namespace {
// Being 64-bit, it also widens the product with the int day count: 7 days give 604800 seconds.
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr const char* kSound = "UILocalNotificationDefaultSoundName";

struct Reminder {
  int days;
  const char* text;
};
constexpr Reminder kReminders[] = {
    {7, "Your Chopper is armed and ready Kestle!"},
    {14, "The polar bears demands to see your flying skills!"},
    {21, "Time to get into that chopper Kestle!"},
    {28, "Kestle, we need you!"},
};
}  // namespace

void DeviceNotificationManager::Describe(engine::Type<DeviceNotificationManager>&) {}
REGISTER_COMPONENT(DeviceNotificationManager, engine::Component);

void DeviceNotificationManager::Setup(DeviceNotificationsBaseClass& deviceNotifications) {
  // Read once before the loop, so that the reminders stay exact multiples of a day apart.
  const std::int64_t now = engine::LocalClock::Now().unixSeconds;
  for (const Reminder& reminder : kReminders) {
    const engine::LocalDateTime when =
        engine::LocalClock::FromUnixSeconds(now + reminder.days * kSecondsPerDay);
    deviceNotifications.SetupNotification(when, reminder.text, false, kSound);
  }
  // Setup never reads this value itself, so a second call hands over all four reminders again.
  engine::StoredSettings::Instance().SetInt("NOTIFICATIONS_SETUP", 1);
}

}  // namespace game
