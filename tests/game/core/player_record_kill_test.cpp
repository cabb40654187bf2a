// The player record under SIGKILL, saved by the game's own database: a child process saves it
// over and over and is killed at a random moment; the next start's load delivers the last
// record saved or the one under way, once and whole, and sets nothing aside.
//
// The test runs a few dozen kills; `VANTORR_SAVE_KILLS=1000` runs as many as it says:
//   VANTORR_SAVE_KILLS=1000 build/release/src/game/core/test_game_core \
//     --gtest_filter='PlayerRecordUnderKill.*'

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/data_folder.h"
#include "engine/testing/kill_while_saving.h"
#include "fresh_game_data.h"
#include "game/core/data/game_database.h"
#include "game/progress/player_data.h"

namespace game {
namespace {

constexpr int kShortRunKills = 25;
constexpr int kMostKillDelayMicroseconds = 30'000;
constexpr const char* kPlayer = "DEFAULT_PLAYER";

// Record n: its number as the play time, and as many level records as follow from it, so that
// a torn or mixed file cannot pass for a whole one.
PlayerData Record(int n) {
  PlayerData record;
  record.playerID = kPlayer;
  record.name = "Pilot " + std::to_string(n);
  record.totalPlayTime = static_cast<float>(n);
  for (int level = 0; level < 1 + n % 40; ++level) {
    LevelRecord played;
    played.levelID = "LEVEL_" + std::to_string(level);
    played.hasBeenPlayed = true;
    played.scoreRecord.score = n * 100 + level;
    record.levelRecords.push_back(played);
  }
  return record;
}

bool IsWholeRecord(const PlayerData& loaded, int n) {
  const PlayerData expected = Record(n);
  if (loaded.name != expected.name || loaded.levelRecords.size() != expected.levelRecords.size())
    return false;
  for (std::size_t i = 0; i < loaded.levelRecords.size(); ++i)
    if (loaded.levelRecords[i].scoreRecord.score != expected.levelRecords[i].scoreRecord.score)
      return false;
  return true;
}

using PlayerRecordUnderKill = FreshGameData;

TEST_F(PlayerRecordUnderKill, TheNextStartLoadsTheLastRecordOrTheOneUnderWay) {
  ASSERT_TRUE(GameDatabase().SavePlayerData(Record(0)));
  std::mt19937 random(1229);
  std::uniform_int_distribution<int> delay(0, kMostKillDelayMicroseconds);
  int last = 0;
  int killedMidSave = 0;
  const int kills = engine::SaveKillsToRun(kShortRunKills);
  for (int kill = 0; kill < kills; ++kill) {
    std::string error;
    std::optional<GameDatabase> saver;  // made in the child alone
    const std::optional<std::int64_t> started = engine::KillWhileSaving(
        last + 1, delay(random),
        [&](std::int64_t n) {
          if (!saver) saver.emplace();
          if (!saver->SavePlayerData(Record(static_cast<int>(n)))) _exit(2);
        },
        error);
    ASSERT_TRUE(started) << "kill " << kill << ": " << error;

    std::vector<PlayerData> delivered;
    GameDatabase database;
    database.NewLoadPlayerData(kPlayer, [&](PlayerData& record) { delivered.push_back(record); });
    ASSERT_EQ(delivered.size(), 1u) << "kill " << kill;
    const int n = static_cast<int>(delivered[0].totalPlayTime);
    ASSERT_TRUE(n >= last && n <= *started)
        << "kill " << kill << ": record " << n << ", last started " << *started;
    ASSERT_TRUE(IsWholeRecord(delivered[0], n)) << "kill " << kill << ": record " << n;
    killedMidSave += n != *started;
    last = n;
  }
  for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder()))
    EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
  std::printf("%d kills, %d of them in the middle of a save, up to record %d\n", kills,
              killedMidSave, last);
}

}  // namespace
}  // namespace game
