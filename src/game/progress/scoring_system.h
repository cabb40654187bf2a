#pragma once

// Scores levels and games from what the player does.
//
// Only what the game's core calls is declared here so far.

#include "game/core/systems/subsystem_behaviour.h"
#include "game/progress/score_record.h"

namespace game {

class ScoringSystem : public SubsystemBehaviour {
 public:
  ScoreRecord currentLevelScoreRecord;

  void NewGame();
  void CreateNewCurrentLevelScoreRecord();
  void AddCurrentLevelScoreToCombinedPrevious();
  ScoreRecord GetScoreRecordForLastGame() const;
};

}  // namespace game
