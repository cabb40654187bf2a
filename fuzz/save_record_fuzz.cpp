// The save files as the game reads them: a record stream, then the player's record and the
// high-score tables made from its root. Whatever is read must write and read back again, since
// the next save writes it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"
#include "fuzz/seed_folder.h"
#include "game/progress/high_score_data.h"
#include "game/progress/player_data.h"

namespace {

template <typename Record>
std::string Bytes(const Record& record) {
  return engine::nrbf::WriteNrbf(game::NrbfCodec<Record>::Write(record));
}

fuzz::Seeds MakeSeeds() {
  game::PlayerData player;
  player.playerID = "DEFAULT_PLAYER";
  player.name = "Vantorr";
  player.lastPlayedLevel = 2;
  player.totalPlayTime = 812.5f;
  for (const char* id : {"TUTORIAL", "THE_FLEET", "SKY_THIEVES"}) {
    game::LevelRecord level;
    level.levelID = id;
    level.hasBeenPlayed = true;
    level.hasBeenCompleted = level.levelID != "SKY_THIEVES";
    level.scoreRecord.score = 1200;
    level.scoreRecord.executionQuality = 0.75f;
    game::PlayerObjectiveRecord objective;
    objective.name = "Escort";
    objective.id = "escort";
    objective.success = true;
    level.scoreRecord.objectiveRecords.push_back(objective);
    player.levelRecords.push_back(level);
  }
  player.settingsKeys = {"S_C_S", "L_T_G"};
  player.settingsValues = {"Standalone", "False"};
  player.achivementIDKeys = {"ICE_BREAKER"};
  player.achivementRecordValues = {game::AchievementRecord("ICE_BREAKER", 0.5f, false)};

  game::HighScoreData scores;
  scores.global.name = "stars_earned";
  for (int rank = 1; rank <= 3; ++rank) {
    game::HighScoreEntry entry;
    entry.playerID = "p" + std::to_string(rank);
    entry.playerName = "Pilot " + std::to_string(rank);
    entry.rank = rank;
    entry.playerScore = 100 - rank;
    scores.global.entries.push_back(entry);
  }
  return {{"player.dat", Bytes(player)},
          {"empty-player.dat", Bytes(game::PlayerData{})},
          {"HighScoreData.dat", Bytes(scores)}};
}

// A record the game accepted, written out as the next save would, must be accepted again.
template <typename Record>
void CheckRecordRoundTrip(const engine::nrbf::Value& root) {
  std::optional<Record> record = game::NrbfCodec<Record>::Read(root);
  if (!record) return;
  const engine::nrbf::ReadResult again = engine::nrbf::ReadNrbf(Bytes(*record));
  if (!again.ok() || !game::NrbfCodec<Record>::Read(again.root)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::WriteSeedsIfAsked(MakeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const engine::nrbf::ReadResult read = engine::nrbf::ReadNrbf(bytes);
  if (!read.ok()) return 0;
  // A stream may have a string for its root; the game writes only classes and arrays.
  if (!read.root.object && !read.root.array) return 0;
  if (!engine::nrbf::ReadNrbf(engine::nrbf::WriteNrbf(read.root)).ok()) __builtin_trap();
  if (std::optional<game::PlayerData> player = game::NrbfCodec<game::PlayerData>::Read(read.root)) {
    // As the database hands it on: repaired when it reports errors.
    if (player->HasErrors()) player->FixErrors();
    if (player->HasErrors()) __builtin_trap();
  }
  CheckRecordRoundTrip<game::PlayerData>(read.root);
  CheckRecordRoundTrip<game::HighScoreData>(read.root);
  return 0;
}
