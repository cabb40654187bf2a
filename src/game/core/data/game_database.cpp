/*
 * Stores each record as one file in the data folder and can fall back to a Base64 copy in the
 * stored settings, kept under the same name. Player calls first turn the id into a file name and
 * stop there if it is refused. Saving and loading then meet in SaveRecord and LoadRecord, which
 * handle bytes and fallbacks, while the base class templates convert between record types and
 * stream values. The write queue and the settings are shared singletons.
 */
#include "game/core/data/game_database.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "engine/storage/base64.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/write_queue.h"
#include "game/core/config/resource_keys.h"
#include "game/core/services/dependency_locator.h"
#include "game/progress/high_score_data.h"
#include "game/progress/player_data.h"

namespace game {

REGISTER_STARTUP_DEPENDENCY(IGameDatabase, GameDatabase, kStartupGameDatabase);

namespace {

constexpr std::string_view kHighScoreName = "HighScoreData";

std::filesystem::path FileOf(const std::string& fileName) {
  return engine::DataFolder() / fileName;
}

engine::StoredSettings& Settings() { return engine::StoredSettings::Instance(); }

std::string HighScoreFile() { return std::string(ResourceKeys::FileNames::HighScoreData_SaveFile); }

engine::WriteQueue& Writes() { return engine::WriteQueue::Instance(); }

}  // namespace

// The result is remembered for Initialized, but no other method here depends on it: SaveRecord
// makes the folder again for itself.
engine::Task<bool> GameDatabase::Init() {
  initialized_ = engine::MakeFolders(engine::DataFolder()) == engine::FileError::None;
  if (!initialized_) engine::log::Error("GameDatabase: the data folder cannot be made");
  co_return initialized_;
}

// Encodes byte by byte: "a/b" becomes "a%2Fb" before the extension is added. Because "%" is
// encoded too, an id that is literally "a%2Fb" becomes "a%252Fb", so two different ids cannot
// produce the same name.
std::optional<std::string> GameDatabase::PlayerFileName(std::string_view playerID) {
  if (playerID.empty() || playerID == kHighScoreName) return std::nullopt;
  std::string name;
  for (const char c : playerID) {
    // Plain char may be signed, and then the bytes of non-ASCII letters would be negative and
    // count as control characters below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '%' || c == '\\' || byte < 0x20 || byte == 0x7f) {
      name += fmt::format("%{:02X}", byte);
    } else {
      name += c;
    }
  }
  return name + std::string(ResourceKeys::FileExtensions::PLAYERDATA_EXTENSION);
}

bool GameDatabase::CheckForStoredRecord(const std::string& fileName) {
  engine::log::Info("GameDatabase.CheckForStoredRecord: {} Storage Type: {}", fileName,
                    engine::EnumName(storageType));
  return Writes().Exists(FileOf(fileName));
}

bool GameDatabase::CheckIfPlayerFileRecordExists(const std::string& playerID) {
  const std::optional<std::string> file = PlayerFileName(playerID);
  return file && CheckForStoredRecord(*file);
}

bool GameDatabase::CheckIfPlayerPrefsRecordExists(const std::string& playerID) {
  const std::optional<std::string> file = PlayerFileName(playerID);
  // The settings key is the full file name, extension included, so one id leads to both stores.
  return file && Settings().HasKey(*file);
}

bool GameDatabase::CheckIfAnyPlayerRecordExist(const std::string& playerID) {
  return CheckIfPlayerFileRecordExists(playerID) || CheckIfPlayerPrefsRecordExists(playerID);
}

void GameDatabase::DeleteStoredRecord(const std::string& fileName) {
  if (!CheckForStoredRecord(fileName)) {
    engine::log::Error("Cant Delete File: {} as it does not exist", fileName);
    return;
  }
  // The name is captured by copy because the outcome can arrive after this call has returned.
  Writes().Delete(FileOf(fileName), [fileName](engine::FileError error) {
    // Missing: gone by the time the deletion landed, which is what was asked.
    if (error != engine::FileError::None && error != engine::FileError::Missing)
      engine::log::Error("GameDatabase: {} cannot be deleted", fileName);
  });
}

void GameDatabase::DeletePlayerRecord(const std::string& playerID) {
  const std::optional<std::string> file = PlayerFileName(playerID);
  if (!file) {
    engine::log::Error("GameDatabase: \"{}\" is not a player id", playerID);
    return;
  }
  DeleteStoredRecord(*file);
  // The settings copy must go as well, or the next load would find no file, fall back to it and
  // bring the deleted record back.
  Settings().DeleteKey(*file);
}

// Encodes first, then makes the folder, then queues the write. An early failure tells `saved`
// before returning false and leaves the file already on disk untouched.
bool GameDatabase::SaveRecord(const std::string& fileName, const engine::nrbf::Value& root,
                              Saved saved) {
  std::string bytes;
  try {
    bytes = engine::nrbf::WriteNrbf(root);
  } catch (const std::invalid_argument& error) {
    engine::log::Error("GameDatabase: {} cannot be written: {}", fileName, error.what());
    if (saved) saved(false);
    return false;
  }
  if (engine::MakeFolders(engine::DataFolder()) != engine::FileError::None) {
    engine::log::Error("GameDatabase: {} cannot be written to the disk", fileName);
    if (saved) saved(false);
    return false;
  }
  // Without a thread the outcome is told inside the call, and is this call's answer.
  auto written = std::make_shared<bool>(true);
  // The flag is shared because the callback may run after this function has returned. It starts as
  // true, so a write that is still pending answers true, and only a failure reported inside the
  // call turns the answer to false.
  Writes().Replace(FileOf(fileName), std::move(bytes),
                   [fileName, written, saved = std::move(saved)](engine::FileError error) {
                     *written = error == engine::FileError::None;
                     if (!*written) {
                       engine::log::Error("GameDatabase: {} cannot be written to the disk",
                                          fileName);
                     } else if (Settings().HasKey(fileName)) {
                       // The file holds the record now; an older Base64 copy would only bring
                       // back old progress.
                       Settings().DeleteKey(fileName);
                     }
                     if (saved) saved(*written);
                   });
  return *written;
}

// Tries the file, then the settings copy. When neither gives a record, `read` never accepts one
// and the caller hears nothing beyond the log.
void GameDatabase::LoadRecord(const std::string& fileName,
                              const std::function<bool(const engine::nrbf::Value&)>& read) {
  const std::filesystem::path file = FileOf(fileName);
  const engine::ReadResult stored = Writes().Read(file);
  if (stored.error == engine::FileError::None) {
    const engine::nrbf::ReadResult parsed = engine::nrbf::ReadNrbf(stored.bytes);
    // `read` both judges the root and delivers the record, so success must return here; going on
    // could deliver a second one from the settings.
    if (parsed.ok() && read(parsed.root)) return;
    const std::string why = parsed.ok() ? "it holds another record" : parsed.error;
    // Moved away before the fallback is tried, so that a later save under this name does not
    // overwrite the damaged bytes.
    const std::optional<std::filesystem::path> aside = engine::SetAside(file);
    engine::log::Error("GameDatabase: {} is damaged ({}); set aside as {}", fileName, why,
                       aside ? aside->filename().string() : std::string("nothing"));
  } else if (stored.error != engine::FileError::Missing) {
    // A missing file is not logged, as that is the ordinary state before a first save.
    engine::log::Error("GameDatabase: {} cannot be read", fileName);
  }
  if (!Settings().HasKey(fileName)) return;
  const std::optional<std::string> bytes = engine::Base64Decode(Settings().GetString(fileName));
  if (!bytes) {
    engine::log::Error("GameDatabase: the stored copy of {} is not Base64", fileName);
    return;
  }
  const engine::nrbf::ReadResult parsed = engine::nrbf::ReadNrbf(*bytes);
  if (!parsed.ok() || !read(parsed.root))
    engine::log::Error("GameDatabase: the stored copy of {} is damaged ({})", fileName,
                       parsed.ok() ? "it holds another record" : parsed.error);
}

bool GameDatabase::SavePlayerData(const PlayerData& playerRecord, Saved saved) {
  const std::optional<std::string> file = PlayerFileName(playerRecord.playerID);
  if (!file) {
    engine::log::Error("GameDatabase: \"{}\" is not a player id", playerRecord.playerID);
    if (saved) saved(false);
    return false;
  }
  // The record is turned into bytes inside this call, so the caller may change it afterwards
  // without affecting a queued write.
  return SaveData(playerRecord, *file, std::move(saved));
}

void GameDatabase::NewLoadPlayerData(const std::string& playerID,
                                     std::function<void(PlayerData&)> callback) {
  const std::optional<std::string> file = PlayerFileName(playerID);
  if (!file) {
    engine::log::Error("GameDatabase: \"{}\" is not a player id", playerID);
    return;
  }
  // Capturing by reference works because the load runs its callback before it returns. Repairs are
  // made in memory ahead of the caller's callback; nothing is written back here.
  NewLoadData<PlayerData>(*file, [&](PlayerData& record) {
    if (record.HasErrors()) {
      record.FixErrors();
    } else {
      engine::log::Info("GameDatabase Loaded for player id: {}", playerID);
    }
    callback(record);
  });
}

bool GameDatabase::CheckIfHighScoreDataExists() { return CheckForStoredRecord(HighScoreFile()); }

void GameDatabase::LoadHighScoreData(std::function<void(HighScoreData&)> callback) {
  engine::log::Info("GameDatabase: Loading HighScoreDatafor");
  NewLoadData<HighScoreData>(HighScoreFile(), std::move(callback));
}

bool GameDatabase::SaveHighScoreData(const HighScoreData& highScoreData) {
  engine::log::Info("GameDatabase: Saving HighScoreData");
  // No `saved` callback is passed, so a disk failure reported after the call shows up only in the
  // log.
  return SaveData(highScoreData, HighScoreFile());
}

}  // namespace game
