#pragma once

// The achievements subsystem has passed an achievement on to the platform; the pop-up shows it.

#include <string>

namespace game {

struct AchievementReportedMessage {
  explicit AchievementReportedMessage(std::string shortId) : ShortID(std::move(shortId)) {}

  std::string ShortID;
};

}  // namespace game
