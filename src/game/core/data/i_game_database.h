#pragma once

// The local store of the game's saved records: the player record and the high-score tables, one
// file each in the data folder, in the common record-stream format. Reached through the service
// locator.

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/task.h"
#include "engine/storage/nrbf_record.h"
#include "game/core/data/nrbf_codec.h"

namespace game {

class HighScoreData;
class PlayerData;

class IGameDatabase {
 public:
  /// Told on the game's thread whether a save reached the disk.
  using Saved = std::function<void(bool saved)>;

  virtual ~IGameDatabase() = default;

  virtual bool Initialized() const = 0;
  virtual engine::Task<bool> Init() = 0;
  virtual bool CheckIfPlayerFileRecordExists(const std::string& playerID) = 0;
  virtual bool CheckIfAnyPlayerRecordExist(const std::string& playerID) = 0;
  virtual bool CheckIfPlayerPrefsRecordExists(const std::string& playerID) = 0;
  virtual void DeletePlayerRecord(const std::string& playerID) = 0;
  /// Delivers the record once, repaired, when one can be read; nothing otherwise.
  virtual void NewLoadPlayerData(const std::string& playerID,
                                 std::function<void(PlayerData&)> callback) = 0;
  /// False, with the reason logged, when it could not be written. Written through the write
  /// queue: while that has a thread, a disk that fails is logged and told to `saved` at a later
  /// tick instead, and the call answers only for what it knows at once.
  virtual bool SavePlayerData(const PlayerData& playerRecord, Saved saved = {}) = 0;
  virtual bool CheckIfHighScoreDataExists() = 0;
  virtual void LoadHighScoreData(std::function<void(HighScoreData&)> callback) = 0;
  virtual bool SaveHighScoreData(const HighScoreData& highScoreData) = 0;
  virtual bool CheckForStoredRecord(const std::string& fileName) = 0;
  virtual void DeleteStoredRecord(const std::string& fileName) = 0;

  /// False, with the reason logged, when it could not be written (see SavePlayerData).
  template <typename T>
  bool SaveData(const T& data, const std::string& fileName, Saved saved = {}) {
    return SaveRecord(fileName, NrbfCodec<T>::Write(data), std::move(saved));
  }
  /// The record from its file, or from its twin in the stored settings when no file can be read;
  /// `callback` runs at most once, inside the call.
  template <typename T>
  void NewLoadData(const std::string& fileName, std::function<void(T&)> callback) {
    LoadRecord(fileName, [&](const engine::nrbf::Value& root) {
      std::optional<T> record = NrbfCodec<T>::Read(root);
      if (!record) return false;
      callback(*record);
      return true;
    });
  }

 protected:
  virtual bool SaveRecord(const std::string& fileName, const engine::nrbf::Value& root,
                          Saved saved) = 0;
  /// `read` returns false when the root is not the record it expects.
  virtual void LoadRecord(const std::string& fileName,
                          const std::function<bool(const engine::nrbf::Value&)>& read) = 0;
};

}  // namespace game
