/*
 * Carries the score from single kills and credits up to the record of a finished game. Events
 * change the current level's record, and RecomputeGameScore joins it with the earlier levels into
 * the running total. SummarizeLevelScore completes the level's record with quality, bonus and
 * rating and reports it. After that the record has to be added to the combined one before a new
 * one replaces it. The settings are reached through a pointer into the shared configuration, which
 * Reset fetches and which is null without a configuration.
 */
#include "game/progress/scoring_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/progress/level_record.h"
#include "game/progress/player_data.h"
#include "game/progress/player_manager.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/progress/scoring/scoring_multiplier_system.h"

namespace game {

namespace {

// The fixed points per credit left that the end-of-game record adds, whatever the settings say.
constexpr int kGameOverCreditPoints = 10;

// NaN is tested first because its comparisons are all false, so std::clamp would hand it back
// unchanged.
float SaneQuality(float quality) {
  return std::isnan(quality) ? 0.0f : std::clamp(quality, 0.0f, 1.0f);
}

}  // namespace

void ScoringSystem::Describe(engine::Type<ScoringSystem>& type) {
  type.Field("debug", &ScoringSystem::debug)
      .Field("scoringSystemConfig", &ScoringSystem::scoringSystemConfig)
      .Field("scoringMultiplierSystem", &ScoringSystem::scoringMultiplierSystem)
      .Operation("NewGame", &ScoringSystem::NewGame)
      .Operation("SummarizeLevelScore", &ScoringSystem::SummarizeLevelScore)
      .Operation("IncrementScoringMultiplier", &ScoringSystem::IncrementScoringMultiplier);
}
REGISTER_COMPONENT(ScoringSystem, SubsystemBehaviour);

void ScoringSystem::OnCreate() { Reset(); }

void ScoringSystem::OnEnable() {
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Add(this, &ScoringSystem::PlayerDestroyedAnObject);
  GamePlayStatsScript::OnPlayerPlayerPickupACredit.Add(this, &ScoringSystem::PlayerPickupACredit);
  // A counter that subscribed before the scoring came up shows the credits at once.
  OnPlayerCreditsUpdated.Raise(currentLevelScoreRecord.credits);
}

void ScoringSystem::OnDisable() {
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Remove(this,
                                                        &ScoringSystem::PlayerDestroyedAnObject);
  GamePlayStatsScript::OnPlayerPlayerPickupACredit.Remove(this,
                                                          &ScoringSystem::PlayerPickupACredit);
}

void ScoringSystem::NewGame() {
  Reset();
  // A new game starts at the bottom of the multiplier, with no cool-down left over.
  if (scoringMultiplierSystem) scoringMultiplierSystem->ResetMultiplier();
  // The value lives in the shared configuration and would carry over from the last game. With
  // useScoringMultiplier off, Update does not overwrite it either.
  if (m_settings) m_settings->scoringMultiplier = 1;
}

void ScoringSystem::Reset() {
  // Fetched before anything else so that NewGame can write through it afterwards.
  m_settings = scoringSystemConfig ? &scoringSystemConfig->scoringSettings : nullptr;
  currentGameScoreRecord.Reset();
  currentLevelScoreRecord.Reset();
  previousLevelsCombinedScoreRecord.Reset();
  OnPlayerCreditsUpdated.Raise(currentLevelScoreRecord.credits);
}

void ScoringSystem::Update() {
  if (!m_settings) return;
  if (m_settings->useDistance) {
    const GameManager* game = GameSystems::GameManager();
    const LevelStats* stats = LevelSystems::LevelStats();
    // Outside a loaded level the record keeps the last distances measured. The casts drop the
    // fraction, so 812.9 becomes 812.
    if (game && stats && game->gameState == GameManager::GameState::LevelLoaded) {
      currentLevelScoreRecord.distanceReached = static_cast<int>(stats->distanceTravelled);
      currentLevelScoreRecord.totalDistance =
          static_cast<int>(stats->distanceBetweenStartAndFinish);
    }
  }
  if (m_settings->useScoringMultiplier && scoringMultiplierSystem) {
    // Copied once per update, so a kill is scored with the multiplier as it stood at the last
    // Update, not with the raise made by another kill since then.
    m_settings->scoringMultiplier = scoringMultiplierSystem->currentMultiplier;
  }
}

void ScoringSystem::IncrementScoringMultiplier() {
  if (scoringMultiplierSystem) scoringMultiplierSystem->IncrementScoringMultiplier();
}

// Builds the total anew from the two records instead of adding to it, so repeated calls do not
// count points twice. The multiplier is raised here, after the caller has worked out its points
// with the old value.
void ScoringSystem::RecomputeGameScore() {
  IncrementScoringMultiplier();
  currentGameScoreRecord =
      ScoreRecord::Combine(previousLevelsCombinedScoreRecord, currentLevelScoreRecord);
  OnCurrentGameScoreUpdated.Raise(currentGameScoreRecord.score);
}

void ScoringSystem::PlayerDestroyedAnObject(GamePlayStatsScript* levelObjectStats) {
  currentLevelScoreRecord.numberOfKills += 1;
  // A base value of 100 at multiplier 3 adds 300.
  currentLevelScoreRecord.score += levelObjectStats->baseScoreValue * ScoringMultiplier();
  RecomputeGameScore();
}

void ScoringSystem::PlayerPickupACredit(int creditValue) {
  currentLevelScoreRecord.credits += creditValue;
  // credits is the balance that can be spent, while creditsCollected keeps growing and is not
  // lowered by spending.
  currentLevelScoreRecord.creditsCollected += creditValue;
  OnPlayerCreditsUpdated.Raise(currentLevelScoreRecord.credits);
  if (debug)
    engine::log::Info("ScoringSystem: Player Credits: {}", currentLevelScoreRecord.credits);
}

void ScoringSystem::PlayerUsedCredit(int creditValue) {
  // A price above the balance is refused whole: with 3 credits, a request for 5 leaves 3 and adds
  // nothing to creditsUsed. The event is raised in either case.
  if (currentLevelScoreRecord.credits >= creditValue) {
    currentLevelScoreRecord.credits -= creditValue;
    currentLevelScoreRecord.creditsUsed += creditValue;
  }
  OnPlayerCreditsUpdated.Raise(currentLevelScoreRecord.credits);
  if (debug) {
    engine::log::Info("Player Used a credit and should now have: {}",
                      currentLevelScoreRecord.credits);
  }
}

// Works on a copy and leaves the argument as it was. With a score of 500, 7 credits and a bonus
// multiplier of 10, the bonus is 70 and the score 570. Because the bonus goes into the score,
// passing a result in again adds it again.
ScoreRecord ScoringSystem::CalculateLevelScore(const ScoreRecord& scoreRecord) const {
  ScoreRecord result = ScoreRecord::DeepClone(scoreRecord);
  result.Bonus = scoreRecord.credits * BonusMultiplier();
  result.rating = CalculateScoreRating(currentLevelScoreRecord.executionQuality);
  result.score = scoreRecord.score + result.Bonus;
  return result;
}

// The order matters: the quality must be in the record before CalculateLevelScore turns it into a
// rating, and the bonus must be in the score before the record is reported and the game total
// recomputed.
void ScoringSystem::SummarizeLevelScore() {
  if (const LevelStats* stats = LevelSystems::LevelStats()) {
    currentLevelScoreRecord.executionQuality = SaneQuality(stats->levelExecutionQuality);
    currentLevelScoreRecord.averageAltitude = stats->CalculateAverageAltitude();
    currentLevelScoreRecord.playtime = stats->levelPlayTime;
  }
  // Also covers a quality already in the record when there are no level stats to read.
  currentLevelScoreRecord.executionQuality = SaneQuality(currentLevelScoreRecord.executionQuality);
  // The objectives' records sit beside the mission, on the mission manager's object.
  if (const MissionManager* mission = LevelSystems::MissionManager()) {
    if (auto* objectives = mission->GetComponent<PlayerObjectivesManager>()) {
      // Evaluated first so that the gathered records carry outcomes.
      objectives->EvaluateObjectiveOutcomesIfNotYetEvaluated();
      currentLevelScoreRecord.objectiveRecords = objectives->GatherObjectiveRecords();
    }
  }
  currentLevelScoreRecord = CalculateLevelScore(currentLevelScoreRecord);
  const GameManager* game = GameSystems::GameManager();
  if (PlayerManager* players = GameSystems::PlayerManager(); players && game) {
    players->ReportNewLevelScoreRecord(game->currentLevelID, currentLevelScoreRecord);
  }
  RecomputeGameScore();
  OnPlayerCreditsUpdated.Raise(currentLevelScoreRecord.credits);
}

// Call this before CreateNewCurrentLevelScoreRecord, which discards the level's record and its
// points with it. Each call adds the current level once more.
void ScoringSystem::AddCurrentLevelScoreToCombinedPrevious() {
  previousLevelsCombinedScoreRecord =
      ScoreRecord::Combine(currentLevelScoreRecord, previousLevelsCombinedScoreRecord);
}

// The running game total is left alone and shows its last value until the next recompute.
void ScoringSystem::CreateNewCurrentLevelScoreRecord() {
  currentLevelScoreRecord = ScoreRecord();
  OnPlayerCreditsUpdated.Raise(0);
}

// Changes the level record and the combined record as well as returning a result, so a second call
// would add the level again.
ScoreRecord ScoringSystem::GetScoreRecordForLastGame() {
  // Kept as the game-over state expects it: a summarised level's bonus counts a second time.
  currentLevelScoreRecord = CalculateLevelScore(currentLevelScoreRecord);
  previousLevelsCombinedScoreRecord =
      ScoreRecord::Combine(currentLevelScoreRecord, previousLevelsCombinedScoreRecord);
  ScoreRecord last;
  if (const GameManager* game = GameSystems::GameManager()) {
    last.playerId = game->playerID;
    last.playerName = game->playerName;
  }
  // A combined score of 1000 with 4 credits left gives 1040.
  last.score = previousLevelsCombinedScoreRecord.score +
               kGameOverCreditPoints * currentLevelScoreRecord.credits;
  last.numberOfKills = previousLevelsCombinedScoreRecord.numberOfKills;
  last.distanceReached = previousLevelsCombinedScoreRecord.distanceReached;
  return last;
}

ScoreRecord ScoringSystem::GetScoreRecordForLevel(int levelNr) const {
  const PlayerManager* players = GameSystems::PlayerManager();
  const PlayerData* data = players ? players->currentPlayerRecord : nullptr;
  // Levels count from 1 and the list from 0, so level 1 reads entry 0. With no player data, or a
  // number outside the list, the result is an empty record.
  if (!data || levelNr < 1 || levelNr > static_cast<int>(data->levelRecords.size())) return {};
  return data->levelRecords[static_cast<std::size_t>(levelNr - 1)].scoreRecord;
}

float ScoringSystem::CalculateScoreRating(float executionQuality) const {
  // Written as a negation so that NaN, for which every comparison is false, also gives 0.
  if (!(executionQuality > 0) || !scoringSystemConfig) return 0;
  return scoringSystemConfig->CalculateScoreRating(executionQuality);
}

// Counts the leading thresholds that the quality reaches, where equal is enough. With 0.3, 0.6 and
// 0.9, a quality of 0.6 gives 2 stars, because 0.9 at index 2 is the first one above it.
int ScoringSystem::CalculateRatingSymbolCount(float executionQuality) const {
  if (!(executionQuality > 0) || !m_settings || m_settings->ratingThresholds.empty()) return 0;
  const std::vector<float>& thresholds = m_settings->ratingThresholds;
  if (executionQuality >= thresholds.back()) return static_cast<int>(thresholds.size());
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (thresholds[i] > executionQuality) return static_cast<int>(i);
  }
  return static_cast<int>(thresholds.size());
}

float ScoringSystem::GetHighestRatingThreshold() const {
  return m_settings && !m_settings->ratingThresholds.empty() ? m_settings->ratingThresholds.back()
                                                             : 0.0f;
}

// A weighted mean: with weights 1 and 2, ratings of 0.9 and 0.3 give (0.9 + 0.6) / 3 = 0.5.
float ScoringSystem::ApplyGlobalScoreRatingWeights(float primaryRating, float bonusRating) const {
  if (!m_settings) return 0;
  const float primary = m_settings->scoringWeightForPrimaryObjectives;
  const float bonus = m_settings->scoringWeightForBonusObjectives;
  return (primary * primaryRating + bonus * bonusRating) / (primary + bonus);
}

}  // namespace game
