#pragma once

// The result of one level, of a whole game, or of one entry of the local high-score table:
// points, credits, kills, distances, play time, the execution quality (0..1) that stars are
// computed from, the rating, and the per-objective records. Member names and their order are
// part of the save format; `Bonus` and `succesCriteria` are spelt as the format has them.

#include <string>
#include <vector>

#include "engine/scene/type.h"
#include "game/objectives/objectives/player_objective_record.h"

namespace game {

class ScoreRecord {
 public:
  std::string playerId;     ///< Only on the record of a finished game.
  std::string playerName;   ///< Same; built-in high-score entries carry a nickname here.
  bool countKills = false;  ///< Saved, never used.
  int score = 0;
  float rating = 0;            ///< 0..1, from the execution quality.
  float executionQuality = 0;  ///< 0..1; stars are computed from it.
  int credits = 0;             ///< Collected minus spent.
  int creditsCollected = 0;
  int creditsUsed = 0;
  int Bonus = 0;  ///< Credits times the bonus multiplier, once the level is summarised.
  int numberOfKills = 0;
  int numberOfEnemiesSpawned = 0;
  int distanceReached = 0;
  float averageAltitude = 0;
  int totalDistance = 0;
  float playtime = 0;        ///< Seconds.
  float completionTime = 0;  ///< Saved, never used.
  std::vector<PlayerObjectiveRecord> objectiveRecords;

  /// The rating, 0..1, that unlocks and averages compare.
  float GetRating() const { return rating; }

  /// Empties the record for reuse; names, `countKills` and `completionTime` stay.
  void Reset();
  /// A quality that is not a number, in the record or one of its objective records.
  bool HasErrors() const;
  void FixErrors(bool levelHasBeenCompleted);

  static ScoreRecord DeepClone(const ScoreRecord& source);
  static ScoreRecord Combine(const ScoreRecord& a, const ScoreRecord& b);
  /// -1, 0 or 1.
  static int CompareByScore(const ScoreRecord& a, const ScoreRecord& b);
  /// -1, 0 or 1; a quality that is not a number is below every number and equal to itself.
  static int CompareByQuality(const ScoreRecord& a, const ScoreRecord& b);

  static void Describe(engine::Type<ScoreRecord>& type);
};

}  // namespace game
