#pragma once

// Invites the player back with reminders one, two, three and four weeks from now. Reminders are
// switched off in this game: nothing calls `Setup`, and the manager does nothing by itself.

#include "engine/scene/component.h"

namespace game {

class DeviceNotificationsBaseClass;

class DeviceNotificationManager : public engine::Component {
 public:
  /// Schedules the four reminders, counted from now, and stores "NOTIFICATIONS_SETUP" = 1.
  static void Setup(DeviceNotificationsBaseClass& deviceNotifications);

  static void Describe(engine::Type<DeviceNotificationManager>& type);
};

}  // namespace game
