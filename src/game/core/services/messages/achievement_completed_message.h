#pragma once

// An achievement trigger or objective target reports progress on an achievement; the
// achievements subsystem passes it on to the platform.

#include <string>

namespace game {

struct AchievementCompletedMessage {
  AchievementCompletedMessage(std::string shortId, float progress)
      : ShortID(std::move(shortId)), Progress(progress) {}

  std::string ShortID;
  float Progress = 0;
};

}  // namespace game
