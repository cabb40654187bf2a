#pragma once

// The player subsystem of the main scene: it owns the current player record, loads the record
// of whoever played last on this device or creates the local default one, answers questions
// about levels, settings and achievements, keeps the better result of each level, and saves.
//
// Start-up always ends ready: the record last used, else the default player's record whenever
// its file exists (even when the note of who played last is lost), else a new record. A save
// that fails is logged and play goes on with the record in memory; it is written again at the
// next save.
//
// Best means best quality: a level completed before keeps its result unless the new quality is
// higher, and a level never completed takes any new result, a failed one too.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/task.h"
#include "game/core/data/i_game_database.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class ISocialService;

class AchievementRecord;
class LevelRecord;
class LevelStackObject;
class PlayerData;
class PlayerScript;
class ScoreRecord;

class PlayerManager : public SubsystemBehaviour {
 public:
  static constexpr std::string_view DEFAULT_PLAYER = "DEFAULT_PLAYER";
  static constexpr std::string_view DEFAULT_PLAYER_NAME = "Kestle Vantorr";
  static constexpr std::string_view PREVIOUS_PLAYER_ID = "PrevPID";
  static constexpr std::string_view FIRST_SESSION_DATE = "FirstSessionDate";
  static constexpr std::string_view FIRST_COMPLETION_DATE = "FirstCompletionDate";
  static constexpr std::string_view SAVED_WITH_VERSION = "VERSION";
  /// Player setting: the record belongs to a game-service account ("True"/"False").
  static constexpr std::string_view LINKED_TO_GAME_SERVICE = "L_T_G";

  enum class PlayerAuthenticationState {
    LocalPlayer = 0,
    AutenticatedGameCenterPlayer = 1,
    NonAuthenticatedGameCenterPlayer = 2,
  };

  static inline engine::Ref<PlayerManager> instance;

  engine::Ref<PlayerScript> currentPlayer;
  engine::Ref<engine::SceneObject> currentPlayerObject;
  /// None until loaded or created.
  PlayerData* currentPlayerRecord = nullptr;
  PlayerAuthenticationState playerAuthenticationState = PlayerAuthenticationState::LocalPlayer;
  bool previousPlayerExists = false;
  std::string SupportId = "n/a";

  static inline engine::Event<> OnPlayerSettingsUpdated;
  static inline engine::Event<> OnPlayerHasChanged;

  PlayerManager();
  ~PlayerManager() override;

  /// Loads the previous record or makes the default one, and binds the player object.
  void Initialize();
  bool CheckIfAPlayerRecordIsLoaded() const { return currentPlayerRecord != nullptr; }
  /// Reports the total star count to the game service's leaderboard, without waiting.
  void ReportStarTotal() const;

  // Game-service accounts. A platform with a game service links the local record to the signed-in
  // account, or switches to the account's own record; an account's record is never overwritten.
  engine::Task<> ProcessAuthentication();
  void ProcessAuthenticatedPlayer();
  void MigrateLocalPlayerToGameCenter(PlayerData& playerRecord);
  void EnableSocialFeaturesForCurrentPlayer();
  void ReportMigratedPlayerScoresToGameCenter() const;
  void UpdateAuthenticationStateForCurrentPlayer();
  bool CheckIfPlayerIsLinkedToSocialPlatform();
  PlayerData CreateNewRecordFromGameCenterUser() const;
  PlayerData CreateNewPlayerDataRecord(const std::string& newPlayerId,
                                       const std::string& newPlayerName) const;
  PlayerData CreateNewDefaultPlayerDataRecord() const;
  void UnlockAllLevels(PlayerData& playerData) const;
  void ResetPlayerData();

  std::string GetPlayerSettingsForKey(const std::string& key);
  bool HasPlayerSettingForKey(const std::string& key) const;
  void DeleteSettingsKey(const std::string& key);
  void UpdatePlayerSettingsForKeyValue(const std::string& key, const std::string& value);

  /// Keeps the record unless the level was completed before with at least its quality.
  void ReportNewLevelScoreRecord(const std::string& levelID, const ScoreRecord& scoreRecord);
  void SetLastPlayedLevel(int levelNr);
  int GetLastPlayedLevel() const;
  void SetLastCheckPoint(int levelIndex);
  int GetLastCheckPoint() const;
  int GetLastUnlockedLevel() const;
  void UpdateWithLevelUnlock(const std::string& levelID);
  void UpdateWithLevelCompleted(const std::string& levelID);
  void UpdateWithLevelHasBeenPlayed(int levelIndex);
  void UpdateTotalPlayTime(float timeToAdd);
  float GetTotalPlayTime() const;
  bool HasLevelRecord(const std::string& levelID) const { return GetLevelRecord(levelID); }
  /// Null when the record has none.
  LevelRecord* GetLevelRecord(const std::string& levelID) const;
  int GetHighestCompletedLevelIndex() const;
  bool HasThePlayerCompletedGameBefore() const;

  int GetTotalRatingSymbolCountBasedLevel() const;
  int GetTotalRatingSymbolCountBasedObjectives() const;
  float GetAveragePlayerRating(const std::vector<std::string>& levels) const;
  float GetAveragePlayerRating() const;
  std::string GetCurrentPlayerID() const;
  std::string GetCurrentPlayerName() const;

  std::vector<AchievementRecord> GetAchievementRecords() const;
  const AchievementRecord* GetAchievementRecord(const std::string& shortID) const;
  void SetAchievementReportedBySocialToTrue(const std::string& shortID);
  void UpdateWithAchievement(const std::string& shortID, float progress, bool fromSocial);

  void SavePlayerData();

  static void Describe(engine::Type<PlayerManager>& type);

 protected:
  void OnCreate() override;
  void OnQuit() override;

 private:
  void LoadDefaultOrPreviousPlayer();
  void AdoptRecord(PlayerData record);
  void AddMissingLevelRecords();
  void PlayerDataHasBeenInitialized();
  engine::Task<> RestoreFromCloud();
  /// Takes the cloud's name for the player as `SupportId`; it stays "n/a" without one.
  engine::Task<> FetchSupportId();
  engine::Routine ReplaceCurrentPLayerWithAuthenticated(PlayerData newPlayer);
  ISocialService* Social() const;
  bool SocialSignedIn() const;
  void FinishLoading();
  /// `saved` hears, at once or at a later tick, whether the record reached the disk.
  bool SaveToDatabase(IGameDatabase::Saved saved = {});
  const LevelStackObject* Catalogue() const;
  int LevelIndex(const std::string& levelID) const;
  bool CountsForStars(const LevelRecord& record) const;
  int Stars(float executionQuality) const;

  std::unique_ptr<PlayerData> record_;
  IGameDatabase* database_ = nullptr;
  bool _initializing = false;
  engine::Task<> restore_;  ///< Fetching the cloud copy of an unreadable record.
  engine::Task<> authentication_;
  engine::Task<> supportId_;
  std::unique_ptr<PlayerData> _backendRecord;  ///< The cloud copy fetched after sign-in; kept.
};
ENUM_NAMES(PlayerManager::PlayerAuthenticationState, LocalPlayer, AutenticatedGameCenterPlayer,
           NonAuthenticatedGameCenterPlayer);

}  // namespace game
