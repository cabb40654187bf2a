// The player's files under SIGKILL: a child process saves a record and the settings over and
// over, as the game does, and is killed at a random moment. Every time, the files read as the
// last save that was done or the one that was under way, whole, and nothing is set aside.
//
// The test runs a few dozen kills; `VANTORR_SAVE_KILLS=1000` runs as many as it says:
//   VANTORR_SAVE_KILLS=1000 build/release/src/engine/storage/test_engine_storage \
//     --gtest_filter='SaveUnderKill.*'

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/kill_while_saving.h"
#include "temporary_data_folder.h"

namespace engine {
namespace {

constexpr int kShortRunKills = 40;
constexpr int kMostKillDelayMicroseconds = 30'000;

// Record n: its number, and a payload whose length and bytes follow from n, so that a torn or
// mixed file cannot pass for a whole one.
std::string Payload(std::int64_t n) {
  std::string payload(static_cast<std::size_t>(1000 + (n * 7919) % 60'000), '\0');
  for (std::size_t i = 0; i < payload.size(); ++i)
    payload[i] = static_cast<char>('a' + (n + static_cast<std::int64_t>(i)) % 26);
  return payload;
}

std::string RecordBytes(std::int64_t n) {
  auto record = std::make_shared<nrbf::ClassValue>();
  record->name = "Game.SaveUnderKill";
  record->library = "Game";
  record->Add("generation", nrbf::TypeSpec::Of(nrbf::PrimitiveType::Int64), nrbf::Value::Int64(n))
      .Add("payload", nrbf::TypeSpec::String(), nrbf::Value::Text(Payload(n)));
  return nrbf::WriteNrbf(nrbf::Value::Of(record));
}

// The generation of a whole record file; nullopt for anything else.
std::optional<std::int64_t> RecordGeneration(const std::filesystem::path& file) {
  const ReadResult read = ReadFile(file);
  if (read.error != FileError::None) return std::nullopt;
  const nrbf::ReadResult parsed = nrbf::ReadNrbf(read.bytes);
  if (!parsed.ok() || !parsed.root.object) return std::nullopt;
  const nrbf::Value* generation = parsed.root.object->Find("generation");
  const nrbf::Value* payload = parsed.root.object->Find("payload");
  if (!generation || !payload) return std::nullopt;
  const std::optional<std::int64_t> n = generation->AsInteger();
  if (!n || payload->AsText() != Payload(*n)) return std::nullopt;
  return n;
}

void Save(const std::filesystem::path& record, StoredSettings& settings, std::int64_t n) {
  if (WriteFileAtomic(record, RecordBytes(n)) != FileError::None) _exit(2);
  settings.SetString("generation", std::to_string(n));
  settings.SetString("payload", Payload(n).substr(0, static_cast<std::size_t>(n % 3000)));
  if (!settings.Save()) _exit(3);
}

using SaveUnderKill = TemporaryDataFolder;

TEST_F(SaveUnderKill, EveryStartFindsTheLastSaveOrTheOneUnderWayWhole) {
  const std::filesystem::path recordFile = folder() / "player.dat";
  const std::filesystem::path settingsFile = folder() / "settings.txt";
  {
    StoredSettings settings(settingsFile);
    Save(recordFile, settings, 0);
  }
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> delay(0, kMostKillDelayMicroseconds);
  // What is known to be on the disk; each save starts after both.
  std::int64_t lastRecord = 0;
  std::int64_t lastSettings = 0;
  const int kills = SaveKillsToRun(kShortRunKills);
  int killedMidSave = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const std::int64_t first = std::max(lastRecord, lastSettings) + 1;
    std::string error;
    std::optional<StoredSettings> childSettings;  // made in the child alone
    const std::optional<std::int64_t> started = KillWhileSaving(
        first, delay(random),
        [&](std::int64_t n) {
          if (!childSettings) childSettings.emplace(settingsFile);
          Save(recordFile, *childSettings, n);
        },
        error);
    ASSERT_TRUE(started) << "kill " << kill << ": " << error;

    // Whole, and neither older than what was on the disk nor newer than the save under way.
    const std::optional<std::int64_t> record = RecordGeneration(recordFile);
    ASSERT_TRUE(record) << "kill " << kill << ": the record is not whole";
    EXPECT_TRUE(*record >= lastRecord && *record <= *started)
        << "kill " << kill << ": record " << *record << ", last started " << *started;
    StoredSettings settings(settingsFile);  // a damaged file would be set aside and logged
    const std::int64_t generation = std::stoll(settings.GetString("generation", "-1"));
    ASSERT_GE(generation, 0) << "kill " << kill << ": the settings lost the generation";
    EXPECT_TRUE(generation >= lastSettings && generation <= *started)
        << "kill " << kill << ": settings " << generation << ", last started " << *started;
    ASSERT_EQ(settings.GetString("payload"),
              Payload(generation).substr(0, static_cast<std::size_t>(generation % 3000)));
    killedMidSave += *record != *started || generation != *started;
    lastRecord = *record;
    lastSettings = generation;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder()))
    EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
  std::printf("%d kills, %d of them in the middle of a save, up to generation %lld\n", kills,
              killedMidSave, static_cast<long long>(lastRecord));
}

}  // namespace
}  // namespace engine
