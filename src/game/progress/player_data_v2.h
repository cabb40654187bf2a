#pragma once

// The second older layout of the saved player record, the last unlocked level kept as text. No save
// path writes or reads it any more; it is kept so that old records can be recognised, and the
// record converter of the developer tools names it.

#include <string>
#include <vector>

#include "game/progress/achievement_record.h"
#include "game/progress/level_record.h"

namespace game {

class PlayerDataV2 {
 public:
  std::string playerID;
  std::string name;
  int lastPlayedLevel = 0;
  int lastCompletedLevel = 0;
  int lastCheckPoint = 0;
  std::string lastUnlockedLevel = "0";  ///< Kept as text in this layout.
  float rating = 0;
  float totalPlayTime = 0;  ///< Seconds of level play.
  std::vector<LevelRecord> levelRecords;
  std::vector<std::string> settingsKeys;
  std::vector<std::string> settingsValues;
  std::vector<std::string> achivementIDKeys;
  std::vector<AchievementRecord> achivementRecordValues;
};

}  // namespace game
