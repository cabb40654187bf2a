#pragma once

// The player subsystem: loads the player's record, keeps it and saves it, and holds the player
// object.
//
// Only what the game's core calls is declared here so far.

#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class LevelRecord;
class PlayerData;
class PlayerScript;
class ScoreRecord;

class PlayerManager : public SubsystemBehaviour {
 public:
  static inline engine::Ref<PlayerManager> instance;

  engine::Ref<PlayerScript> currentPlayer;
  PlayerData* currentPlayerRecord = nullptr;

  /// Loads the previous record or makes the default one, and binds the player object.
  void Initialize();
  bool CheckIfAPlayerRecordIsLoaded() const;
  int GetLastPlayedLevel() const;
  void SetLastPlayedLevel(int levelNr);
  void SetLastCheckPoint(int levelIndex);
  void UpdateWithLevelUnlock(const std::string& levelID);
  void UpdateWithLevelCompleted(const std::string& levelID);
  /// Null when the record has none.
  LevelRecord* GetLevelRecord(const std::string& levelID) const;
  float GetAveragePlayerRating(const std::vector<std::string>& levels) const;
  void SavePlayerData();
  /// Keeps the record unless the level was completed before with at least its quality.
  void ReportNewLevelScoreRecord(const std::string& levelID, const ScoreRecord& scoreRecord);
  bool HasThePlayerCompletedGameBefore() const;
  void UpdatePlayerSettingsForKeyValue(const std::string& key, const std::string& value);
};

}  // namespace game
