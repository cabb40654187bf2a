#pragma once

// The player's record of one catalogue level: whether it has been completed, and its score.
//
// Only what the game's core reads is declared here so far.

#include <string>

#include "game/progress/score_record.h"

namespace game {

class LevelRecord {
 public:
  std::string levelID;
  bool hasBeenCompleted = false;
  ScoreRecord scoreRecord;
};

}  // namespace game
