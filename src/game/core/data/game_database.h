#pragma once

// The save files. A record that cannot be read is set aside under a new name and not delivered,
// so that a fresh one can be made and the old bytes are kept for whoever wants them. A record
// kept as Base64 in the stored settings (by older versions) is read only when there is no
// readable file, and removed once the file has been written.
//
// Saves and deletions go through the write queue, in the order they are made; a check or a load
// sees what a queued write will leave, not the older file still on the disk.
//
// Player ids become file names with "/", "%" and control characters percent-encoded; the ids ""
// and "HighScoreData" are refused, since they would name no file or the high-score file.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/enum.h"
#include "game/core/data/i_game_database.h"

namespace game {

class GameDatabase : public IGameDatabase {
 public:
  enum class StorageType { File = 0, PlayerPrefs = 1, Json = 2 };

  StorageType storageType = StorageType::File;

  bool Initialized() const override { return initialized_; }
  engine::Task<bool> Init() override;
  bool CheckIfPlayerFileRecordExists(const std::string& playerID) override;
  bool CheckIfAnyPlayerRecordExist(const std::string& playerID) override;
  bool CheckIfPlayerPrefsRecordExists(const std::string& playerID) override;
  void DeletePlayerRecord(const std::string& playerID) override;
  void NewLoadPlayerData(const std::string& playerID,
                         std::function<void(PlayerData&)> callback) override;
  bool SavePlayerData(const PlayerData& playerRecord, Saved saved = {}) override;
  bool CheckIfHighScoreDataExists() override;
  void LoadHighScoreData(std::function<void(HighScoreData&)> callback) override;
  bool SaveHighScoreData(const HighScoreData& highScoreData) override;
  bool CheckForStoredRecord(const std::string& fileName) override;
  void DeleteStoredRecord(const std::string& fileName) override;

  /// The file name of a player's record; nullopt for an id that cannot be one.
  static std::optional<std::string> PlayerFileName(std::string_view playerID);

 protected:
  bool SaveRecord(const std::string& fileName, const engine::nrbf::Value& root,
                  Saved saved) override;
  void LoadRecord(const std::string& fileName,
                  const std::function<bool(const engine::nrbf::Value&)>& read) override;

 private:
  bool initialized_ = false;
};

ENUM_NAMES(GameDatabase::StorageType, File, PlayerPrefs, Json);

}  // namespace game
