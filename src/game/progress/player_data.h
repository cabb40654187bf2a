#pragma once

// The saved player record: progress through the levels, settings and statistics.
//
// Only what the game's core reads is declared here so far.

#include <string>
#include <string_view>
#include <vector>

#include "game/progress/level_record.h"

namespace game {

class PlayerData {
 public:
  std::string playerID;
  std::vector<LevelRecord> levelRecords;

  bool HasLevelBeenPlayed(std::string_view levelID) const;
};

}  // namespace game
