#pragma once

// The player's record of one catalogue level: whether it has been played and completed, and the
// kept result. Level records match the catalogue by position. Member names are part of the save
// format.

#include <string>

#include "game/progress/score_record.h"

namespace game {

class LevelRecord {
 public:
  std::string levelID;
  bool hasBeenPlayed = false;
  bool hasBeenCompleted = false;
  std::string levelDefinitionKey;  ///< Kept in the format, never set.
  ScoreRecord scoreRecord;

  LevelRecord() = default;
  explicit LevelRecord(std::string levelID_) : levelID(std::move(levelID_)) {}

  void Reset();
  bool HasErrors() const { return scoreRecord.HasErrors(); }
  /// A broken quality of a played level becomes 1, of one never played 0.
  void FixErrors();
};

}  // namespace game
