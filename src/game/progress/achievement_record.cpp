/*
 * Builds a record from its three values, moving the id in; a progress of exactly 1 passes,
 * anything above throws.
 */
#include "game/progress/achievement_record.h"

#include <stdexcept>
#include <utility>

namespace game {

AchievementRecord::AchievementRecord(std::string shortID_, float progress_, bool reported)
    : shortID(std::move(shortID_)), progress(progress_), reportedToItunes(reported) {
  if (progress > 1)
    throw std::invalid_argument("AchievementRecord: Progress must be between 0 and 1");
}

}  // namespace game
