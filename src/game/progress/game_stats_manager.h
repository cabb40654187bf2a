#pragma once

// The local table of ten finished games that the game-over state consults. It ranks by
// execution quality while it admits by score, and its built-in entries end on the highest
// score; the campaign never reaches the game-over state, so the table is kept as it is.

#include <vector>

#include "game/core/systems/subsystem_behaviour.h"
#include "game/progress/score_record.h"

namespace game {

class GameStatsManager : public SubsystemBehaviour {
 public:
  std::vector<ScoreRecord> m_localScoreRecords;
  int _lowestScore = 0;  ///< The score of the last entry.

  const std::vector<ScoreRecord>& GetLocalScoreRecords() const { return m_localScoreRecords; }
  bool CheckIfWeHaveANewHighScore(const ScoreRecord& newScore) const;
  void UpdateHighScoreTable(const ScoreRecord& newScore);
  /// 1-based position of the first entry of lower quality; 0 when none is lower.
  int GetRank(const ScoreRecord& newScore) const;
  void InsertScore(int rank, const ScoreRecord& newScore);
  void LoadDefaultHighScoreData();

  static void Describe(engine::Type<GameStatsManager>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
