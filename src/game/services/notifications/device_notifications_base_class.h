#pragma once

// Where local reminder notifications go: the desktop shows none, so a source only keeps them.

#include <string>

#include "engine/platform/local_clock.h"

namespace game {

class DeviceNotificationsBaseClass {
 public:
  virtual ~DeviceNotificationsBaseClass() = default;

  virtual void Initialize() = 0;
  /// Schedules one reminder for `date`.
  virtual void SetupNotification(const engine::LocalDateTime& date, const std::string& text,
                                 bool hasAction, const std::string& soundName) = 0;
};

}  // namespace game
