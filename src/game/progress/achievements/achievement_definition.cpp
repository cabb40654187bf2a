/*
 * Formats an achievement as one line for reading, with flags as True or False, leaving out its
 * texts and reported mark.
 */
#include "game/progress/achievements/achievement_definition.h"

#include <fmt/format.h>

namespace game {

std::string AchievementDefinition::ToString() const {
  return fmt::format(" Achievement ShortID: {} - Hidden {} - Points: {} - MultiComplete: {}",
                     shortID, hidden ? "True" : "False", pointValue,
                     multiComplete ? "True" : "False");
}

}  // namespace game
