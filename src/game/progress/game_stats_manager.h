#pragma once

// Keeps the high-score table and the game's statistics.
//
// Only what the game's core calls is declared here so far.

#include "game/core/systems/subsystem_behaviour.h"
#include "game/progress/score_record.h"

namespace game {

class GameStatsManager : public SubsystemBehaviour {
 public:
  bool CheckIfWeHaveANewHighScore(const ScoreRecord& newScore) const;
  void UpdateHighScoreTable(const ScoreRecord& newScore);
};

}  // namespace game
