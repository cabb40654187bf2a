/*
 * Pins how a score record resets, merges, clones, repairs itself and compares, using plain values
 * and no scene. Quiet NaN runs through the later tests, because comparisons with it come out false
 * and would hide a broken quality from ordinary range checks. The tests build their own records,
 * so their order does not matter.
 */
#include "game/progress/score_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ScoreRecord, ResetEmptiesTheResultButKeepsTheNames) {
  ScoreRecord record;
  record.playerName = "Ace";
  record.completionTime = 12;
  record.score = 500;
  record.executionQuality = 0.7f;
  record.objectiveRecords.resize(2);
  record.Reset();
  EXPECT_EQ(record.playerName, "Ace");
  // The completion time survives the reset along with the name, unlike the score and the quality.
  EXPECT_FLOAT_EQ(record.completionTime, 12);
  EXPECT_EQ(record.score, 0);
  EXPECT_FLOAT_EQ(record.executionQuality, 0);
  EXPECT_TRUE(record.objectiveRecords.empty());
}

TEST(ScoreRecord, CombineSumsAndAveragesTheQuality) {
  ScoreRecord a;
  a.score = 100;
  a.numberOfKills = 2;
  a.executionQuality = 1;
  a.playerName = "Ace";
  // This record leaves its quality at the default; the expected 0.5 is (1 + 0) / 2, so that
  // default has to be 0.
  ScoreRecord b;
  b.score = 50;
  b.numberOfKills = 1;
  const ScoreRecord sum = ScoreRecord::Combine(a, b);
  EXPECT_EQ(sum.score, 150);
  EXPECT_EQ(sum.numberOfKills, 3);
  EXPECT_FLOAT_EQ(sum.executionQuality, 0.5f);
  EXPECT_TRUE(sum.playerName.empty());
}

TEST(ScoreRecord, DeepCloneCopiesObjectiveRecordsWithTheirCount) {
  ScoreRecord source;
  source.playerId = "p1";
  source.score = 7;
  PlayerObjectiveRecord objective;
  objective.name = "Escort";
  objective.countable = true;
  objective.completionTime = 3;
  source.objectiveRecords.push_back(objective);
  // The clone is selective: score, objective name and countable flag come across, while the player
  // id comes back empty and the objective's time of 3 comes back as 0.
  const ScoreRecord copy = ScoreRecord::DeepClone(source);
  EXPECT_EQ(copy.score, 7);
  EXPECT_TRUE(copy.playerId.empty());
  ASSERT_EQ(copy.objectiveRecords.size(), 1u);
  EXPECT_EQ(copy.objectiveRecords[0].name, "Escort");
  EXPECT_TRUE(copy.objectiveRecords[0].countable);
  EXPECT_FLOAT_EQ(copy.objectiveRecords[0].completionTime, 0);
}

TEST(ScoreRecord, RepairsQualitiesThatAreNotNumbers) {
  ScoreRecord record;
  record.executionQuality = kNaN;
  PlayerObjectiveRecord whole;
  whole.progress = 1;
  whole.executionQuality = kNaN;
  PlayerObjectiveRecord almost;
  // Just short of full progress, so its NaN is repaired to 0, where the objective with progress 1
  // gets 1.
  almost.progress = 0.999f;
  almost.executionQuality = kNaN;
  record.objectiveRecords = {whole, almost};
  ASSERT_TRUE(record.HasErrors());

  // FixErrors repairs in place, so a copy is needed to try both arguments on the same broken
  // record.
  ScoreRecord played = record;
  played.FixErrors(true);
  EXPECT_FLOAT_EQ(played.executionQuality, 1);
  record.FixErrors(false);
  EXPECT_FLOAT_EQ(record.executionQuality, 0);
  EXPECT_FLOAT_EQ(record.objectiveRecords[0].executionQuality, 1);
  EXPECT_FLOAT_EQ(record.objectiveRecords[1].executionQuality, 0);
  EXPECT_FALSE(record.HasErrors());

  ScoreRecord infinite;
  infinite.executionQuality = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(infinite.HasErrors());
}

TEST(ScoreRecord, ComparesByScoreAndByQualityWithNotANumberLowest) {
  auto withQuality = [](float q) {
    ScoreRecord r;
    r.executionQuality = q;
    return r;
  };
  auto withScore = [](int s) {
    ScoreRecord r;
    r.score = s;
    return r;
  };
  EXPECT_EQ(ScoreRecord::CompareByScore(withScore(5), withScore(3)), 1);
  EXPECT_EQ(ScoreRecord::CompareByScore(withScore(3), withScore(5)), -1);
  EXPECT_EQ(ScoreRecord::CompareByQuality(withQuality(0), withQuality(0)), 0);
  // NaN ranks below 0 and level with another NaN. Plain < and > would both be false here and make
  // it look equal to 0.
  EXPECT_EQ(ScoreRecord::CompareByQuality(withQuality(kNaN), withQuality(0)), -1);
  EXPECT_EQ(ScoreRecord::CompareByQuality(withQuality(0.2f), withQuality(kNaN)), 1);
  EXPECT_EQ(ScoreRecord::CompareByQuality(withQuality(kNaN), withQuality(kNaN)), 0);
}

}  // namespace
}  // namespace game
