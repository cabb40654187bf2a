/*
 * Describes, clears, repairs, copies, adds up and orders the results of play. A quality that is
 * not a number gets special care, since ordinary comparisons with it are false: one method detects
 * it, one replaces it, and the quality ordering gives it a fixed place. Copying and combining go
 * field by field, so a new field takes part in them only once it is added by hand.
 */
#include "game/progress/score_record.h"

#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"
#include "engine/storage/log.h"

namespace game {

// Ties each saved name to its member. Renaming a string or moving a line changes the save format,
// even where the C++ member stays the same.
void ScoreRecord::Describe(engine::Type<ScoreRecord>& type) {
  using R = ScoreRecord;
  type.Field("playerId", &R::playerId)
      .Field("playerName", &R::playerName)
      .Field("countKills", &R::countKills)
      .Field("score", &R::score)
      .Field("rating", &R::rating, "0..1")
      .Field("executionQuality", &R::executionQuality, "0..1")
      .Field("credits", &R::credits)
      .Field("creditsCollected", &R::creditsCollected)
      .Field("creditsUsed", &R::creditsUsed)
      .Field("Bonus", &R::Bonus)
      .Field("numberOfKills", &R::numberOfKills)
      .Field("numberOfEnemiesSpawned", &R::numberOfEnemiesSpawned)
      .Field("distanceReached", &R::distanceReached)
      .Field("averageAltitude", &R::averageAltitude)
      .Field("totalDistance", &R::totalDistance)
      .Field("playtime", &R::playtime, "seconds")
      .Field("completionTime", &R::completionTime)
      .Field("objectiveRecords", &R::objectiveRecords);
}
REGISTER_RECORD(ScoreRecord);

// Zeroing `executionQuality` and dropping the objective records also clears whatever `HasErrors`
// looks for.
void ScoreRecord::Reset() {
  score = 0;
  rating = 0;
  executionQuality = 0;
  credits = 0;
  creditsCollected = 0;
  creditsUsed = 0;
  Bonus = 0;
  numberOfKills = 0;
  numberOfEnemiesSpawned = 0;
  distanceReached = 0;
  averageAltitude = 0;
  totalDistance = 0;
  playtime = 0;
  objectiveRecords.clear();
}

bool ScoreRecord::HasErrors() const {
  if (std::isnan(executionQuality)) return true;
  for (const PlayerObjectiveRecord& record : objectiveRecords) {
    if (std::isnan(record.executionQuality)) return true;
  }
  return false;
}

// Touches only qualities that are not a number, so a second call changes nothing. The record's own
// quality follows the argument: 1 for a completed level, otherwise 0.
void ScoreRecord::FixErrors(bool levelHasBeenCompleted) {
  if (std::isnan(executionQuality)) executionQuality = levelHasBeenCompleted ? 1.0f : 0.0f;
  for (PlayerObjectiveRecord& record : objectiveRecords) {
    if (!std::isnan(record.executionQuality)) continue;
    engine::log::Info(" ScoreRecord VerifyAndFix objectiveRecord: {}", record.name);
    // The test is for exactly 1, so an objective at progress 0.99 gets quality 0, not a share of
    // it.
    record.executionQuality = record.progress == 1.0f ? 1.0f : 0.0f;
  }
}

// Starts from a default record, so what is not assigned below keeps its default in the copy:
// `playerId`, `playerName`, `countKills` and `completionTime`. The objective records are rebuilt
// one by one, in the same order.
ScoreRecord ScoreRecord::DeepClone(const ScoreRecord& source) {
  ScoreRecord copy;
  copy.score = source.score;
  copy.rating = source.rating;
  copy.executionQuality = source.executionQuality;
  copy.credits = source.credits;
  copy.creditsCollected = source.creditsCollected;
  copy.creditsUsed = source.creditsUsed;
  copy.Bonus = source.Bonus;
  copy.numberOfKills = source.numberOfKills;
  copy.numberOfEnemiesSpawned = source.numberOfEnemiesSpawned;
  copy.distanceReached = source.distanceReached;
  copy.totalDistance = source.totalDistance;
  copy.averageAltitude = source.averageAltitude;
  copy.playtime = source.playtime;
  for (const PlayerObjectiveRecord& from : source.objectiveRecords) {
    PlayerObjectiveRecord to;
    to.id = from.id;
    to.name = from.name;
    to.success = from.success;
    to.executionQuality = from.executionQuality;
    to.progress = from.progress;
    to.objectiveState = from.objectiveState;
    // Kept, so that the star total by objectives can count the copy.
    to.countable = from.countable;
    to.displaySetting = from.displaySetting;
    to.displayFormat = from.displayFormat;
    to.succesCriteria = from.succesCriteria;
    to.numberOfPursuersThatCameNear = from.numberOfPursuersThatCameNear;
    to.numberOfPursuersThatDocked = from.numberOfPursuersThatDocked;
    to.numberOfPursuersThatCompletedTheirMission = from.numberOfPursuersThatCompletedTheirMission;
    to.numberOfPursuersAssignedToTarget = from.numberOfPursuersAssignedToTarget;
    copy.objectiveRecords.push_back(std::move(to));
  }
  return copy;
}

// Order matters for the quality: 0.2 and 0.4 give 0.3, and adding 1.0 then gives 0.65, while the
// mean of the three is about 0.53. An empty starting record counts as a quality of 0 and halves
// the first level's. Objective records are not carried over, so the sum has none.
ScoreRecord ScoreRecord::Combine(const ScoreRecord& a, const ScoreRecord& b) {
  ScoreRecord sum;
  sum.score = a.score + b.score;
  sum.rating = a.rating + b.rating;
  sum.credits = a.credits + b.credits;
  sum.creditsCollected = a.creditsCollected + b.creditsCollected;
  sum.creditsUsed = a.creditsUsed + b.creditsUsed;
  sum.Bonus = a.Bonus + b.Bonus;
  sum.numberOfKills = a.numberOfKills + b.numberOfKills;
  sum.numberOfEnemiesSpawned = a.numberOfEnemiesSpawned + b.numberOfEnemiesSpawned;
  sum.distanceReached = a.distanceReached + b.distanceReached;
  sum.totalDistance = a.totalDistance + b.totalDistance;
  sum.averageAltitude = a.averageAltitude + b.averageAltitude;
  sum.playtime = a.playtime + b.playtime;
  // The plain mean of the two, so a game combined level by level weights later levels more.
  sum.executionQuality = (a.executionQuality + b.executionQuality) * 0.5f;
  return sum;
}

// Subtracts two truth values, not the scores, so large scores of opposite sign cannot overflow.
// For 300 against 200 it is 1 - 0 = 1.
int ScoreRecord::CompareByScore(const ScoreRecord& a, const ScoreRecord& b) {
  return (a.score > b.score) - (a.score < b.score);
}

int ScoreRecord::CompareByQuality(const ScoreRecord& a, const ScoreRecord& b) {
  const bool aNan = std::isnan(a.executionQuality);
  const bool bNan = std::isnan(b.executionQuality);
  // Settled before the plain comparison, in which both tests would be false and such a quality
  // would equal every number. That would break sorting: 0.2 and 0.8 would both equal it, yet
  // differ from each other.
  if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? -1 : 1);
  return (a.executionQuality > b.executionQuality) - (a.executionQuality < b.executionQuality);
}

}  // namespace game
