#pragma once

// The player's progress in one achievement, and whether the platform's game service has taken
// the report. Member names are part of the save format.

#include <string>

namespace game {

class AchievementRecord {
 public:
  /// Progress above this counts as earned.
  static constexpr float kCompleted = 0.99f;

  std::string shortID;
  float progress = 0;  ///< 0..1.
  bool reportedToItunes = false;

  AchievementRecord() = default;
  /// Throws std::invalid_argument for a progress above 1.
  AchievementRecord(std::string shortID, float progress, bool reportedToItunes);
};

}  // namespace game
