#pragma once

// The score of the main scene. It keeps three records: the level being played, all earlier
// levels of this game combined, and the game's running total. It counts kills, points and
// credits from the gameplay events, tracks the distance flown, applies the kill multiplier, and
// at the end of a level summarises the level's record (quality, bonus, rating) and hands it to
// the player manager. It also turns an execution quality into a rating and into stars; stars
// are never stored, always recomputed.
//
// A level's quality that is not a number counts as 0, and every quality is held to 0..1, so a
// broken result can neither be kept as unbeatable nor read back as three stars.

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "game/core/systems/subsystem_behaviour.h"
#include "game/progress/score_record.h"
#include "game/progress/scoring/scoring_settings.h"
#include "game/progress/scoring/scoring_system_config.h"

namespace game {

class GamePlayStatsScript;
class ScoringMultiplierSystem;

class ScoringSystem : public SubsystemBehaviour {
 public:
  ScoreRecord currentGameScoreRecord;
  ScoreRecord currentLevelScoreRecord;
  ScoreRecord previousLevelsCombinedScoreRecord;
  engine::Asset<ScoringSystemConfig> scoringSystemConfig;
  /// The configuration's own settings, not a copy: the multiplier written here lands there.
  ScoringSettings* m_settings = nullptr;
  engine::Ref<ScoringMultiplierSystem> scoringMultiplierSystem;

  static inline engine::Event<int> OnCurrentGameScoreUpdated;
  static inline engine::Event<int> OnPlayerCreditsUpdated;

  void NewGame();
  void Reset();
  void AddCurrentLevelScoreToCombinedPrevious();
  void CreateNewCurrentLevelScoreRecord();
  void SummarizeLevelScore();
  ScoreRecord GetScoreRecordForLastGame();
  /// The saved record of level `levelNr`, counted from 1.
  ScoreRecord GetScoreRecordForLevel(int levelNr) const;
  void PlayerUsedCredit(int creditValue);
  int GetCurrentScore() const { return currentGameScoreRecord.score; }
  int GetRemainingCredits() const { return currentLevelScoreRecord.credits; }

  float CalculateScoreRating(float executionQuality) const;
  /// The stars to light for a quality.
  int CalculateRatingSymbolCount(float executionQuality) const;
  float GetHighestRatingThreshold() const;
  float ApplyGlobalScoreRatingWeights(float primaryRating, float bonusRating) const;
  ScoreRecord CalculateLevelScore(const ScoreRecord& scoreRecord) const;

  int BonusMultiplier() const { return m_settings ? m_settings->bonusMultiplier : 0; }
  int ScoringMultiplier() const { return m_settings ? m_settings->scoringMultiplier : 1; }
  int MaxMultiplier() const { return m_settings ? m_settings->maxMultiplier : 0; }
  std::vector<float> RatingThresholds() const {
    return m_settings ? m_settings->ratingThresholds : std::vector<float>{};
  }
  void IncrementScoringMultiplier();

  static void Describe(engine::Type<ScoringSystem>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void PlayerDestroyedAnObject(GamePlayStatsScript* levelObjectStats);
  void PlayerPickupACredit(int creditValue);
  void RecomputeGameScore();
};

}  // namespace game
