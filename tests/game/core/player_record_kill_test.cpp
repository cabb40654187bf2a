// The player record under SIGKILL, saved by the game's own database: a child process saves it
// over and over and is killed at a random moment; the next start's load delivers the last
// record saved or the one under way, once and whole, and sets nothing aside.
//
// The test runs a few dozen kills; `VANTORR_SAVE_KILLS=1000` runs as many as it says:
//   VANTORR_SAVE_KILLS=1000 build/release/src/game/core/test_game_core \
//     --gtest_filter='PlayerRecordUnderKill.*'

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/data_folder.h"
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

[[noreturn]] void SaveForever(int first, int report) {
  GameDatabase database;
  for (int n = first;; ++n) {
    if (write(report, &n, sizeof n) != sizeof n) _exit(4);
    if (!database.SavePlayerData(Record(n))) _exit(2);
  }
}

int LastStarted(int report, int before) {
  int n = before;
  int reported = 0;
  while (read(report, &reported, sizeof reported) == sizeof reported) n = reported;
  return n;
}

int KillsToRun() {
  const char* asked = std::getenv("VANTORR_SAVE_KILLS");
  return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : kShortRunKills;
}

using PlayerRecordUnderKill = FreshGameData;

TEST_F(PlayerRecordUnderKill, TheNextStartLoadsTheLastRecordOrTheOneUnderWay) {
  ASSERT_TRUE(GameDatabase().SavePlayerData(Record(0)));
  std::mt19937 random(1229);
  std::uniform_int_distribution<int> delay(0, kMostKillDelayMicroseconds);
  int last = 0;
  int killedMidSave = 0;
  const int kills = KillsToRun();
  for (int kill = 0; kill < kills; ++kill) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      SaveForever(last + 1, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself: " << status;
    const int started = LastStarted(pipeEnds[0], last);
    close(pipeEnds[0]);

    std::vector<PlayerData> delivered;
    GameDatabase database;
    database.NewLoadPlayerData(kPlayer, [&](PlayerData& record) { delivered.push_back(record); });
    ASSERT_EQ(delivered.size(), 1u) << "kill " << kill;
    const int n = static_cast<int>(delivered[0].totalPlayTime);
    ASSERT_TRUE(n >= last && n <= started)
        << "kill " << kill << ": record " << n << ", last started " << started;
    ASSERT_TRUE(IsWholeRecord(delivered[0], n)) << "kill " << kill << ": record " << n;
    killedMidSave += n != started;
    last = n;
  }
  for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder()))
    EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
  std::printf("%d kills, %d of them in the middle of a save, up to record %d\n", kills,
              killedMidSave, last);
}

}  // namespace
}  // namespace game
