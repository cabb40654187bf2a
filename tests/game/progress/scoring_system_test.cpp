/*
 * Drives the scoring system, its multiplier and the kill reports of scene objects through small
 * scenes built from YAML text. A reported kill adds to the current level's record and then raises
 * the multiplier, which counts for kills from the next frame on. The summary adds the bonus and
 * rates the quality, and finished levels fold into a combined record. The last two tests build
 * scenes of their own, for the objective records and for the separate counter that ignores the
 * multiplier.
 */
#include "game/progress/scoring_system.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/progress/scoring/level_scoring_system_script.h"
#include "game/progress/scoring/scoring_multiplier_system.h"

namespace game {
namespace {

using engine::TestScene;

// Gives a test a scoring system with three rating levels and the multiplier switched on, plus a
// boat worth 100 points and 5 credits. The raw pointers refer to components of the scene member,
// so they must not be used beyond its life.
class ScoringSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto config = std::make_shared<ScoringSystemConfig>();
    config->scoringSettings.ratingLevels = 3;
    // There is one threshold per rating level, in rising order. A quality of 0.67 reaches 0.3 and
    // 0.6 but not 0.9, which makes two stars and a rating of 2 / 3.
    config->scoringSettings.ratingThresholds = {0.3f, 0.6f, 0.9f};
    config->scoringSettings.useScoringMultiplier = true;
    scoring = scene["ScoringSystem"].GetComponent<ScoringSystem>();
    multiplier = scene["ScoringSystem"].GetComponent<ScoringMultiplierSystem>();
    scoring->scoringSystemConfig = engine::Asset<ScoringSystemConfig>(config, "");
    scoring->Reset();
    boat = scene["Boat"].GetComponent<GamePlayStatsScript>();
  }

  // The dot links the scoring system to the multiplier component on its own object. The cycle of 2
  // seconds is what the cool-down test measures against.
  TestScene scene{R"(
    - name: ScoringSystem
      components:
        - ScoringSystem: {scoringMultiplierSystem: .}
        - ScoringMultiplierSystem: {_coolDownCycleDuration: 2}
    - name: Boat
      components: [GamePlayStatsScript: {reportScoreWhenDestroyedWithWeapons: true,
                                         baseScoreValue: 100, baseCreditValue: 5}]
  )"};
  ScoringSystem* scoring = nullptr;
  ScoringMultiplierSystem* multiplier = nullptr;
  GamePlayStatsScript* boat = nullptr;
};

TEST_F(ScoringSystemTest, RatingAndStarsCountTheThresholdsReached) {
  const struct {
    float quality;
    float rating;
    int stars;
  } cases[] = {{-0.1f, 0, 0},
               {0, 0, 0},
               {0.29f, 0, 0},
               {0.3f, 1.0f / 3, 1},
               {0.59f, 1.0f / 3, 1},
               {0.6f, 2.0f / 3, 2},
               {0.67f, 2.0f / 3, 2},
               {0.9f, 1, 3},
               {1, 1, 3},
               {std::numeric_limits<float>::quiet_NaN(), 0, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(scoring->CalculateScoreRating(c.quality), c.rating, 1e-6f) << c.quality;
    EXPECT_EQ(scoring->CalculateRatingSymbolCount(c.quality), c.stars) << c.quality;
  }
  // A quality above 1 is reported as an error but still rated as full, and the message is declared
  // before the call that logs it.
  engine::ExpectErrorLog("executionQuality is above 1f: 1.2");
  EXPECT_FLOAT_EQ(scoring->CalculateScoreRating(1.2f), 1);
  EXPECT_EQ(scoring->CalculateRatingSymbolCount(1.2f), 3);
}

TEST_F(ScoringSystemTest, KillsScoreWithTheMultiplierInEffectAndRaiseIt) {
  // The first kill scores with the multiplier from before it is raised, 100 * 1. The second, after
  // the tick, scores with 2, which gives 100 + 100 * 2 = 300.
  boat->ReportStatsForDestroyedWithWeapons();
  EXPECT_EQ(scoring->currentLevelScoreRecord.score, 100);
  EXPECT_EQ(multiplier->currentMultiplier, 2);
  EXPECT_EQ(scoring->currentLevelScoreRecord.credits, 5);
  scene.RunTicks(1);  // the multiplier reaches the settings in the next frame
  // The boat goes off and on before its second report, so its script passes through being disabled
  // and enabled between two kills.
  scene["Boat"].SetActive(false);
  scene["Boat"].SetActive(true);
  boat->ReportStatsForDestroyedWithWeapons();
  EXPECT_EQ(scoring->currentLevelScoreRecord.score, 300);
  EXPECT_EQ(scoring->GetCurrentScore(), 300);
  EXPECT_EQ(multiplier->currentMultiplier, 3);
}

TEST_F(ScoringSystemTest, TheMultiplierCoolsDownOneStepPerCycleAndANewGameClearsIt) {
  boat->ReportStatsForDestroyedWithWeapons();
  // The cycle lasts 2 seconds: at 1.9 the raised multiplier still holds, and at 1.9 + 0.2 = 2.1 it
  // has dropped one step.
  scene.RunSeconds(1.9f);
  EXPECT_EQ(multiplier->currentMultiplier, 2);
  scene.RunSeconds(0.2f);
  EXPECT_EQ(multiplier->currentMultiplier, 1);

  // Two raises leave steps still to cool down when the new game starts. The five seconds that
  // follow span more than two cycles and must not take the multiplier below 1.
  multiplier->IncrementScoringMultiplier();
  multiplier->IncrementScoringMultiplier();
  scoring->NewGame();
  EXPECT_EQ(multiplier->currentMultiplier, 1);
  scene.RunSeconds(5);
  EXPECT_EQ(multiplier->currentMultiplier, 1);
  EXPECT_EQ(scoring->ScoringMultiplier(), 1);
}

TEST_F(ScoringSystemTest, SpendingNeedsEnoughCredits) {
  boat->ReportCreditPickUp();
  // Asking for 6 with 5 in hand is refused as a whole: the balance stays at 5, and creditsUsed
  // ends at 5 and not at 11.
  scoring->PlayerUsedCredit(6);
  EXPECT_EQ(scoring->GetRemainingCredits(), 5);
  scoring->PlayerUsedCredit(5);
  EXPECT_EQ(scoring->GetRemainingCredits(), 0);
  EXPECT_EQ(scoring->currentLevelScoreRecord.creditsUsed, 5);
}

TEST_F(ScoringSystemTest, TellsTheCreditsEachTimeItIsEnabled) {
  boat->ReportCreditPickUp();
  std::vector<int> told;
  // The listener is added after the pick-up, so the single 5 it hears comes from enabling the
  // system and not from earning the credits.
  ScoringSystem::OnPlayerCreditsUpdated.Add(boat, [&](int credits) { told.push_back(credits); });
  scoring->SetEnabled(false);
  scoring->SetEnabled(true);
  EXPECT_EQ(told, std::vector<int>{5});
}

TEST_F(ScoringSystemTest, TheSummaryAddsTheBonusAndHoldsTheQualityToOneWithNaNAsZero) {
  boat->ReportStatsForDestroyedWithWeapons();  // 100 points, 5 credits
  // NaN is planted straight into the record. The summary has to turn it into 0 before rating, or
  // the rating would rest on a NaN.
  scoring->currentLevelScoreRecord.executionQuality = std::numeric_limits<float>::quiet_NaN();
  scoring->SummarizeLevelScore();
  const ScoreRecord& level = scoring->currentLevelScoreRecord;
  // The bonus comes on top of the points of the kill: 100 + 50 = 150.
  EXPECT_EQ(level.Bonus, 50);
  EXPECT_EQ(level.score, 150);
  EXPECT_FLOAT_EQ(level.executionQuality, 0);
  EXPECT_FLOAT_EQ(level.rating, 0);
  // The kill takes the multiplier from 1 to 2, and the summary takes it from 2 to 3.
  EXPECT_EQ(multiplier->currentMultiplier, 3) << "the summary raises it too";

  // The second summary tests the upper bound alone: 1.5 comes back as 1, and the score is not
  // looked at again.
  scoring->currentLevelScoreRecord.executionQuality = 1.5f;
  scoring->SummarizeLevelScore();
  EXPECT_FLOAT_EQ(scoring->currentLevelScoreRecord.executionQuality, 1);
}

TEST_F(ScoringSystemTest, LevelsFoldIntoTheGameBetweenLevels) {
  boat->ReportStatsForDestroyedWithWeapons();
  // The order matters: the level is added to the combined record before a fresh one replaces it.
  // The other way round, an empty record would be added and the 100 points lost.
  scoring->AddCurrentLevelScoreToCombinedPrevious();
  scoring->CreateNewCurrentLevelScoreRecord();
  EXPECT_EQ(scoring->currentLevelScoreRecord.score, 0);
  EXPECT_EQ(scoring->previousLevelsCombinedScoreRecord.score, 100);
  // The fresh current level holds nothing yet, so the last game shows just the 100 points and the
  // one kill folded in before.
  const ScoreRecord last = scoring->GetScoreRecordForLastGame();
  EXPECT_EQ(last.score, 100);
  EXPECT_EQ(last.numberOfKills, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(ScoringSystem, TheSummaryKeepsTheRecordsOfTheLevelsObjectives) {
  engine::TestScene scene(R"(
    - name: Level
      components: [LevelSystems]
    - {name: LevelObjects}
    - name: MissionManager
      components: [MissionManager, BasicMission, PlayerObjectivesManager]
      children:
        - name: Escort
          components: [PlayerObjective: {settings: {name: Escort, countable: true,
                                                    startTrigger: ExternalTrigger}}]
    - name: ScoringSystem
      components: [ScoringSystem]
  )");
  auto& objectives = *scene["MissionManager"].GetComponent<PlayerObjectivesManager>();
  // Collecting comes first, so that the manager knows the Escort child before it is told to
  // complete its objectives. The summary then takes over their records, here one with full
  // quality.
  objectives.CollectObjectives();
  objectives.FakeCompleteObjectives();
  auto& scoring = *scene["ScoringSystem"].GetComponent<ScoringSystem>();
  scoring.SummarizeLevelScore();
  ASSERT_EQ(scoring.currentLevelScoreRecord.objectiveRecords.size(), 1u);
  const PlayerObjectiveRecord& record = scoring.currentLevelScoreRecord.objectiveRecords[0];
  EXPECT_EQ(record.name, "Escort");
  EXPECT_TRUE(record.countable);
  EXPECT_FLOAT_EQ(record.executionQuality, 1);
}

TEST(LevelScoringSystemScript, CountsKillsAtTheirBasePointsWhateverTheMultiplier) {
  TestScene scene(R"(
    - name: Old
      components: [LevelScoringSystemScript]
    - name: Boat
      components: [GamePlayStatsScript: {reportScoreWhenDestroyedWithWeapons: true,
                                         baseScoreValue: 100}]
    - name: Iceberg
      components: [GamePlayStatsScript: {reportScoreWhenDestroyedWithWeapons: true,
                                         baseScoreValue: 25}]
  )");
  auto& old = *scene["Old"].GetComponent<LevelScoringSystemScript>();
  std::vector<int> announced;
  // Listeners get the running total and not the points of the single kill: 100, then 100 + 25 =
  // 125.
  LevelScoringSystemScript::OnPlayerScoreUpdated.Add(
      [&](int score) { announced.push_back(score); });
  scene["Boat"].GetComponent<GamePlayStatsScript>()->ReportStatsForDestroyedWithWeapons();
  scene["Iceberg"].GetComponent<GamePlayStatsScript>()->ReportStatsForDestroyedWithWeapons();
  EXPECT_EQ(old.numberOfKills, 2);
  EXPECT_EQ(old.playerScore, 125);
  EXPECT_EQ(announced, (std::vector<int>{100, 125}));

  scene["Old"].SetActive(false);  // switched off, it stops counting
  // The boat is made ready and reports again, so a count that stays at 2 comes from the counter
  // being switched off and not from a missing report.
  scene["Boat"].SetActive(false);
  scene["Boat"].SetActive(true);
  scene["Boat"].GetComponent<GamePlayStatsScript>()->ReportStatsForDestroyedWithWeapons();
  EXPECT_EQ(old.numberOfKills, 2);
}

}  // namespace
}  // namespace game
