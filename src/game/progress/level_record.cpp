/*
 * Clears or repairs one level's record; Reset keeps levelID, and FixErrors passes on hasBeenPlayed
 * to choose the repaired quality.
 */
#include "game/progress/level_record.h"

#include "engine/storage/log.h"

namespace game {

void LevelRecord::Reset() {
  levelDefinitionKey.clear();
  hasBeenPlayed = false;
  hasBeenCompleted = false;
  scoreRecord.Reset();
}

void LevelRecord::FixErrors() {
  engine::log::Info("LevelRecord Fix Errors: {}", levelID);
  scoreRecord.FixErrors(hasBeenPlayed);
}

}  // namespace game
