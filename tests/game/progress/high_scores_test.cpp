/*
 * Covers the local score table kept by GameStatsManager and the round trip of HighScoreData
 * through the NRBF writer and reader.
 */
#include <gtest/gtest.h>

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"
#include "engine/testing/test_scene.h"
#include "game/progress/game_stats_manager.h"
#include "game/progress/high_score_data.h"

namespace game {
namespace {

// Sets just the two values the table tests depend on; the rest of the record keeps its defaults.
ScoreRecord Game(int score, float quality) {
  ScoreRecord record;
  record.score = score;
  record.executionQuality = quality;
  return record;
}

// Admission and placing use different values. A score of 24 is refused even with quality 1, while
// 25 passes with quality 0; yet 30 with quality 0 finds no place, and with 0.5 it goes to the
// front. The table stays at ten entries because the last one drops off.
TEST(GameStatsManager, AdmitsByScoreAndRanksByQualityInATableOfTen) {
  engine::TestScene scene(R"(
    name: GameStatsManager
    components: [GameStatsManager]
  )");
  auto& table = *scene["GameStatsManager"].GetComponent<GameStatsManager>();
  ASSERT_EQ(table.GetLocalScoreRecords().size(), 10u);
  EXPECT_FALSE(table.CheckIfWeHaveANewHighScore(Game(24, 1)));
  EXPECT_TRUE(table.CheckIfWeHaveANewHighScore(Game(25, 0)));

  table.UpdateHighScoreTable(Game(30, 0));  // no entry of lower quality: unchanged
  EXPECT_EQ(table.GetLocalScoreRecords().front().score, 10);
  table.UpdateHighScoreTable(Game(30, 0.5f));
  EXPECT_EQ(table.GetLocalScoreRecords().front().score, 30);
  EXPECT_EQ(table.GetLocalScoreRecords().size(), 10u);
  EXPECT_EQ(table._lowestScore, 5) << "the built-in last entry was dropped";
}

TEST(HighScoreData, SurvivesTheSaveFormat) {
  HighScoreData data;
  data.global.name = "Global";
  data.global.localUserRank = 3;
  // This score does not fit in 32 bits, so the check after reading also proves that the full
  // 64-bit value is kept.
  data.global.entries.push_back({"id1", "Ace", 1, 5000000000LL});
  const std::string bytes = engine::nrbf::WriteNrbf(NrbfCodec<HighScoreData>::Write(data));
  std::optional<HighScoreData> back =
      NrbfCodec<HighScoreData>::Read(engine::nrbf::ReadNrbf(bytes).root);
  // Reading yields an optional, so the test must stop here if it is empty, before the value is
  // dereferenced.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->global.localUserRank, 3);
  ASSERT_EQ(back->global.Size(), 1);
  EXPECT_EQ(back->global.entries[0].playerScore, 5000000000LL);
  EXPECT_EQ(back->global.entries[0].ToString(), "1 - Id: id1 - Name: Ace - Score : 5000000000");
  // The friends list was never filled; an empty list must come back as empty and not make the read
  // fail.
  EXPECT_EQ(back->friends.Size(), 0);
}

}  // namespace
}  // namespace game
