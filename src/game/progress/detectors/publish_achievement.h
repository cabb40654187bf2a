#pragma once

// How a feat is announced: an `AchievementCompletedMessage` with the achievement's short id and
// progress 1 on the message service's default channel; the achievements subsystem does the rest.

#include <string>

namespace game {

void PublishAchievement(const std::string& shortID);

}  // namespace game
