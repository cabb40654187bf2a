/*
 * Holds the one loaded player record and ties it to an account, to the database on the device and
 * to a cloud copy. Start-up loads the record noted in the stored settings, or falls back to the
 * cloud or to a new default player, then completes its level list and marks the manager ready.
 * Once the game service has a player signed in, the record is either renamed to that account or
 * replaced by the account's own record at the main menu. Gameplay changes the record in memory,
 * and SavePlayerData writes it to the database and uploads it. While record_ is null, the calls
 * made by gameplay do nothing or return a neutral value.
 */
#include "game/progress/player_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/platform/device.h"
#include "engine/platform/local_clock.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/config/ql_config.h"
#include "game/core/data/i_game_database.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_stack_object.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/progress/cloud/player_cloud_save.h"
#include "game/progress/leader_boards.h"
#include "game/progress/player_data.h"
#include "game/progress/scoring_system.h"
#include "game/services/i_backend_service.h"
#include "game/services/i_social_service.h"

namespace game {

namespace {

// The quality that an unlocked-by-developer level is raised to.
constexpr float kUnlockedQuality = 0.66f;

// Reports the star total and, once the game service has accepted it, fetches the tables again so
// that the screens never show a stale rank. Nobody waits for it.
engine::Task<> ReportScoreAndRefreshTables(ISocialService* social, int stars) {
  // Stays false when ReportScore throws, so a failed report ends below exactly like a refused one,
  // without fetching the tables.
  bool accepted = false;
  try {
    accepted = co_await social->ReportScore(stars);
  } catch (const std::exception& error) {
    engine::log::Error("PlayerManager could not report the star total: {}", error.what());
  }
  // The tables are optional: Has is asked before Get, and the pointer is tested again before use.
  if (!accepted || !DependencyLocator::Has<ILeaderBoards>()) co_return;
  if (ILeaderBoards* tables = DependencyLocator::Get<ILeaderBoards>()) {
    co_await tables->RefreshRemoteDataState();
  }
}

// Each part is padded with zeros, so an hour of 7 is written as 07 and the texts sort in order of
// time.
std::string LocalDateText() {
  const engine::LocalDateTime now = engine::LocalClock::Now();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                     now.minute, now.second);
}

}  // namespace

void PlayerManager::Describe(engine::Type<PlayerManager>& type) {
  type.Field("debug", &PlayerManager::debug)
      .Operation("Initialize", &PlayerManager::Initialize)
      .Operation("SavePlayerData", &PlayerManager::SavePlayerData)
      .Operation("ResetPlayerData", &PlayerManager::ResetPlayerData);
}
REGISTER_COMPONENT(PlayerManager, SubsystemBehaviour);

PlayerManager::PlayerManager() = default;
PlayerManager::~PlayerManager() = default;

// The database may not be registered yet at this point; Initialize looks it up again when the
// pointer is still null.
void PlayerManager::OnCreate() {
  instance = this;
  database_ = DependencyLocator::Get<IGameDatabase>();
}

// The stored settings are saved even when no record was ever loaded, since they hold more than the
// record's data, such as the previous player's id.
void PlayerManager::OnQuit() {
  if (record_) SavePlayerData();
  engine::StoredSettings::Instance().Save();
}

// --- start-up --------------------------------------------------------------------------------

void PlayerManager::Initialize() {
  // No code here clears the flag again, so a second call only logs a warning and can neither load
  // a second record nor start a second sign-in wait.
  if (_initializing) {
    engine::log::Warning("PlayerManager already initializing");
    return;
  }
  _initializing = true;
  if (!database_) database_ = DependencyLocator::Get<IGameDatabase>();
  // May return before a record exists: when the saved one cannot be read, RestoreFromCloud may
  // still be waiting for the download. The code below must therefore not rely on record_.
  LoadDefaultOrPreviousPlayer();
  if (GameSystems::instance) {
    currentPlayer = GameSystems::instance->GetComponentInChildren<PlayerScript>();
    if (currentPlayer) currentPlayerObject = currentPlayer->object();
  }
  // All three conditions must hold before the sign-in wait starts. Both branches lead to the
  // support id, because ProcessAuthentication ends with the same FetchSupportId.
  if (QLConfig::Platform != Platform::Standalone && QLConfig::UseSocialFeatures && Social()) {
    authentication_ = ProcessAuthentication();
  } else {
    engine::log::Warning("PlayerManager Skipping Social Authentication");
    // Without a game service the cloud still knows the player: that name is the support id.
    supportId_ = FetchSupportId();
  }
}

// Without a backend, without a sign-in there, or with an empty name, SupportId keeps the value it
// had.
engine::Task<> PlayerManager::FetchSupportId() {
  IBackendService* backend = DependencyLocator::Has<IBackendService>()
                                 ? DependencyLocator::Get<IBackendService>()
                                 : nullptr;
  // std::logic_error derives from std::exception, so its handler has to come first. In the other
  // order a backend without player names would be logged as an error.
  try {
    if (!backend || !backend->Authenticated()) co_return;
    std::string name = co_await backend->GetPlayerName();
    if (!name.empty()) SupportId = std::move(name);
  } catch (const std::logic_error&) {
    // A backend that keeps no player names: the support id stays "n/a".
  } catch (const std::exception& error) {
    engine::log::Error("PlayerManager could not fetch the support id: {}", error.what());
  }
}

// --- game-service accounts -------------------------------------------------------------------

ISocialService* PlayerManager::Social() const {
  // Has is asked before Get, so a service that was never registered yields null. Callers test the
  // pointer before using it.
  return DependencyLocator::Has<ISocialService>() ? DependencyLocator::Get<ISocialService>()
                                                  : nullptr;
}

bool PlayerManager::SocialSignedIn() const {
  const ISocialService* social = Social();
  try {
    // The null test comes first, so a missing service counts as nobody signed in.
    return social && social->IsAuthenticated();
  } catch (const std::exception&) {
    return false;  // a service that cannot tell has nobody signed in
  }
}

// Waits without a time limit for a sign-in, so everything below runs only then, however late that
// is. A linked record goes on to the comparison of ids, an unlinked one is given to the account.
engine::Task<> PlayerManager::ProcessAuthentication() {
  co_await engine::Until([this] { return SocialSignedIn(); });
  engine::log::Info("PlayerManager Received OnPlayerAuthenticated");
  // Possible while RestoreFromCloud is still waiting for its download.
  if (!record_) {
    engine::log::Warning(
        "PlayerManager: Player Authenticated but no current Playre Record is loaded");
  } else if (CheckIfPlayerIsLinkedToSocialPlatform()) {
    ProcessAuthenticatedPlayer();
  } else {
    MigrateLocalPlayerToGameCenter(*record_);
  }
  IBackendService* backend = DependencyLocator::Has<IBackendService>()
                                 ? DependencyLocator::Get<IBackendService>()
                                 : nullptr;
  try {
    if (backend && backend->Authenticated()) {
      std::optional<std::string> copy = co_await backend->Download(PlayerCloudSave::kRecordKey);
      std::optional<PlayerData> read = copy ? PlayerCloudSave::ReadRecordJson(*copy) : std::nullopt;
      if (read) _backendRecord = std::make_unique<PlayerData>(std::move(*read));
    }
  } catch (const std::exception& error) {
    engine::log::Error("PlayerManager could not fetch the cloud copy of the record: {}",
                       error.what());
  }
  co_await FetchSupportId();
}

bool PlayerManager::CheckIfPlayerIsLinkedToSocialPlatform() {
  // Asking can change the record: GetSettingForKey creates the key when it is missing. It then has
  // no value, which is not equal to "True", so a fresh record counts as not linked.
  return record_ && record_->GetSettingForKey(std::string(LINKED_TO_GAME_SERVICE)) == "True";
}

// Three cases follow from the ids. With equal ids only the state is refreshed. With a different id
// that has a record on this device, that record is loaded and swapped in. With a different id and
// no such record, the current one is renamed to the account.
void PlayerManager::ProcessAuthenticatedPlayer() {
  ISocialService* social = Social();
  if (!record_ || !social) return;
  const std::string id = social->LocalPlayerId();
  if (record_->playerID != id) {
    if (database_ && database_->CheckIfAnyPlayerRecordExist(id)) {
      std::optional<PlayerData> loaded;
      // The result is tested right after the call, so this relies on the callback running before
      // NewLoadPlayerData returns. If it is not called, loaded stays empty and the current record
      // remains.
      database_->NewLoadPlayerData(id, [&](PlayerData& record) { loaded = std::move(record); });
      if (loaded && loaded->playerID != record_->playerID) {
        // Only starts the swap, which waits for the main menu. The state update below therefore
        // still describes the old record; PlayerDataHasBeenInitialized refreshes it after the
        // swap.
        StartRoutine(ReplaceCurrentPLayerWithAuthenticated(std::move(*loaded)));
      }
    } else {
      MigrateLocalPlayerToGameCenter(*record_);
    }
  }
  UpdateAuthenticationStateForCurrentPlayer();
}

// The argument must be the loaded record, as it is at each call here: the id, name and link are
// written to playerRecord, but SaveToDatabase saves *record_. Passing another record would change
// one and save the other.
void PlayerManager::MigrateLocalPlayerToGameCenter(PlayerData& playerRecord) {
  ISocialService* social = Social();
  if (!social) return;
  const std::string id = social->LocalPlayerId();
  // The account has a record of its own on this device: switch to it rather than write over it.
  if (playerRecord.playerID != id && database_ && database_->CheckIfAnyPlayerRecordExist(id)) {
    std::optional<PlayerData> own;
    database_->NewLoadPlayerData(id, [&](PlayerData& record) { own = std::move(record); });
    if (own) {
      StartRoutine(ReplaceCurrentPLayerWithAuthenticated(std::move(*own)));
      return;
    }
  }
  // Taken before the id is overwritten, since it decides below whether the default player's file
  // is to be deleted.
  const std::string previousID = playerRecord.playerID;
  playerRecord.playerID = id;
  playerRecord.name = social->LocalPlayerName();
  playerRecord.UpdateSettings(std::string(LINKED_TO_GAME_SERVICE), "True");
  // The note changes before the save has succeeded. If that save fails and the game is closed,
  // LoadDefaultOrPreviousPlayer finds no file for the noted id and goes back to the default
  // player's record.
  engine::StoredSettings::Instance().SetString(PREVIOUS_PLAYER_ID, id);
  // The default player's file goes only once the record is safe under its new name: after a
  // failed write it is the only copy on the device. The write lands behind the game's back, so
  // the deletion waits for its outcome, which comes at a later tick.
  const bool replacesDefault = previousID == DEFAULT_PLAYER && id != DEFAULT_PLAYER;
  // The pointer is copied so that the callback, which may run at a later tick, captures no
  // reference to the manager. Deletion happens only when the default player became an account;
  // moving from one account id to another leaves the first file in place.
  IGameDatabase* database = database_;
  SaveToDatabase([database, replacesDefault, id](bool saved) {
    if (!saved) {
      engine::log::Error("PlayerManager kept {} since the record could not be saved as {}",
                         DEFAULT_PLAYER, id);
    } else if (replacesDefault && database) {
      database->DeletePlayerRecord(std::string(DEFAULT_PLAYER));
    }
  });
  ReportMigratedPlayerScoresToGameCenter();
  OnPlayerHasChanged.Raise();
}

void PlayerManager::EnableSocialFeaturesForCurrentPlayer() {
  if (record_) MigrateLocalPlayerToGameCenter(*record_);
}

// Results earned before the link are new to the account, so the star total and every achievement
// record are sent. The reportedToItunes flag is not consulted.
void PlayerManager::ReportMigratedPlayerScoresToGameCenter() const {
  ISocialService* social = Social();
  if (!social || !record_) return;
  ReportStarTotal();
  try {
    for (const AchievementRecord& achievement : record_->achivementRecordValues) {
      engine::Task<bool> report = social->ReportAchievement(achievement.shortID);
    }
  } catch (const std::exception& error) {
    engine::log::Error("PlayerManager could not report the achievements: {}", error.what());
  }
}

// The new record is taken by value because the routine outlives the call that starts it. A
// reference to the caller's local copy would dangle by the time the main menu is reached.
engine::Routine PlayerManager::ReplaceCurrentPLayerWithAuthenticated(PlayerData newPlayer) {
  // Waiting for the main menu keeps a running level from having its record exchanged. A missing
  // game manager simply means waiting on.
  co_await engine::Until([] {
    const GameManager* game = GameSystems::GameManager();
    return game && game->gameState == GameManager::GameState::MainMenu;
  });
  // Must come before AdoptRecord, which destroys the old record together with any change not yet
  // saved.
  SavePlayerData();
  AdoptRecord(std::move(newPlayer));
  // The account's record may come from an older catalogue: without the newer levels' records
  // their results would have nowhere to go.
  AddMissingLevelRecords();
  OnPlayerHasChanged.Raise();
  PlayerDataHasBeenInitialized();
}

// The presence of the link key decides, not its value. Without it the player is local; with it the
// outcome depends on whether the service is signed in and online.
void PlayerManager::UpdateAuthenticationStateForCurrentPlayer() {
  if (!record_ || !record_->HasSettingKey(LINKED_TO_GAME_SERVICE)) {
    playerAuthenticationState = PlayerAuthenticationState::LocalPlayer;
    return;
  }
  const ISocialService* social = Social();
  bool online = false;
  try {
    // SocialSignedIn is false for a missing service, so the second half never follows a null
    // pointer.
    online = SocialSignedIn() &&
             social->AuthenticationState() == AuthenticationState::AuthenticatedOnline;
  } catch (const std::exception&) {
    online = false;
  }
  playerAuthenticationState = online ? PlayerAuthenticationState::AutenticatedGameCenterPlayer
                                     : PlayerAuthenticationState::NonAuthenticatedGameCenterPlayer;
}

// Only builds and returns a record; adopting and saving it is left to the caller.
PlayerData PlayerManager::CreateNewRecordFromGameCenterUser() const {
  ISocialService* social = Social();
  PlayerData record =
      social ? CreateNewPlayerDataRecord(social->LocalPlayerId(), social->LocalPlayerName())
             : CreateNewDefaultPlayerDataRecord();
  record.UpdateSettings(std::string(LINKED_TO_GAME_SERVICE), "True");
  return record;
}

// There are three ways out: a readable record is adopted and start-up finishes here, an unreadable
// one goes on to RestoreFromCloud, and with no file at all a new default record is made.
// FinishLoading is reached in each of them.
void PlayerManager::LoadDefaultOrPreviousPlayer() {
  engine::StoredSettings& stored = engine::StoredSettings::Instance();
  std::string previous;
  if (stored.HasKey(PREVIOUS_PLAYER_ID)) {
    previous = stored.GetString(PREVIOUS_PLAYER_ID);
  } else {
    engine::log::Info("PlayerManager: CheckIfPreviousPlayerExists: Not Found");
    // The note is written only at a flush; the default player's file may well exist without it.
    previous = std::string(DEFAULT_PLAYER);
  }
  // Without a database this is false, so the game starts with a new default record.
  previousPlayerExists = database_ && database_->CheckIfAnyPlayerRecordExist(previous);
  if (!previousPlayerExists && previous != DEFAULT_PLAYER && database_ &&
      database_->CheckIfAnyPlayerRecordExist(std::string(DEFAULT_PLAYER))) {
    // The note names an account whose record never reached the disk (its first save failed):
    // the default player's record, kept for that case, is the latest there is.
    engine::log::Warning("PlayerManager: no record of {}; loading {}", previous, DEFAULT_PLAYER);
    previous = std::string(DEFAULT_PLAYER);
    previousPlayerExists = true;
  }
  bool loaded = false;
  if (previousPlayerExists) {
    // The callback marks success. When it is not called, loaded stays false while
    // previousPlayerExists stays true, and that pair is what sends start-up to the cloud.
    database_->NewLoadPlayerData(previous, [&](PlayerData& record) {
      AdoptRecord(std::move(record));
      loaded = true;
    });
  }
  if (loaded) {
    FinishLoading();
  } else if (previousPlayerExists) {
    // The database has set the unreadable record aside; the cloud may still hold a copy.
    restore_ = RestoreFromCloud();
  } else {
    AdoptRecord(CreateNewDefaultPlayerDataRecord());
    FinishLoading();
  }
}

// No backend, no sign-in, no copy, an unreadable copy and a failed download all leave restored
// empty, and the player then starts with a new default record.
engine::Task<> PlayerManager::RestoreFromCloud() {
  std::optional<PlayerData> restored;
  IBackendService* backend = DependencyLocator::Has<IBackendService>()
                                 ? DependencyLocator::Get<IBackendService>()
                                 : nullptr;
  try {
    if (backend && backend->Authenticated()) {
      std::optional<std::string> copy = co_await backend->Download(PlayerCloudSave::kRecordKey);
      if (copy) restored = PlayerCloudSave::ReadRecordJson(*copy);
    }
  } catch (const std::exception& error) {
    engine::log::Error("PlayerManager could not fetch the cloud copy of the record: {}",
                       error.what());
  }
  if (restored) {
    engine::log::Info("PlayerManager restored the player record from the cloud save");
    AdoptRecord(std::move(*restored));
  } else {
    AdoptRecord(CreateNewDefaultPlayerDataRecord());
  }
  // Either way the manager becomes ready: start-up waits for it.
  FinishLoading();
}

// Needs an adopted record. The missing level records are added first so that UnlockAllLevels
// reaches them too, and both changes are made before the save in PlayerDataHasBeenInitialized.
void PlayerManager::FinishLoading() {
  AddMissingLevelRecords();
  if (QLConfig::UnlockAllLevels()) UnlockAllLevels(*record_);
  PlayerDataHasBeenInitialized();
}

// Replacing the record frees the old one, so pointers obtained earlier from GetLevelRecord or
// GetAchievementRecord must not be kept across this call. currentPlayerRecord is a plain pointer
// to the same object and is set again each time.
void PlayerManager::AdoptRecord(PlayerData record) {
  record_ = std::make_unique<PlayerData>(std::move(record));
  currentPlayerRecord = record_.get();
}

// With eight saved records and ten catalogue levels, the first eight only have empty ids filled
// in, and records for positions 8 and 9 are appended. Records beyond the end of the catalogue are
// left alone. Needs an adopted record.
void PlayerManager::AddMissingLevelRecords() {
  const LevelStackObject* catalogue = Catalogue();
  if (!catalogue) return;
  // Records match the catalogue by position. One read back without an id (a null entry of the
  // file) takes the id of its position, else no result of that level could be stored again.
  const std::size_t kept = std::min(record_->levelRecords.size(), catalogue->levels.size());
  for (std::size_t i = 0; i < kept; ++i) {
    LevelRecord& level = record_->levelRecords[i];
    if (level.levelID.empty()) level.levelID = catalogue->levels[i].levelID;
  }
  for (std::size_t i = record_->levelRecords.size(); i < catalogue->levels.size(); ++i) {
    const LevelDefinition& level = catalogue->levels[i];
    engine::log::Info("PlayerManager: Adding Missing LevelRecord for{} Level ID: {}", level.name,
                      level.levelID);
    record_->levelRecords.emplace_back(level.levelID);
  }
}

// The ready flag comes last, so whoever waits for it finds the record, the note and the account
// state in place. SaveToDatabase is used directly, so this step neither stamps the version nor
// uploads to the cloud.
void PlayerManager::PlayerDataHasBeenInitialized() {
  engine::StoredSettings& stored = engine::StoredSettings::Instance();
  stored.SetString(PREVIOUS_PLAYER_ID, record_->playerID);
  stored.FlushIfChanged();
  SaveToDatabase();
  UpdateAuthenticationStateForCurrentPlayer();
  SetIsReady(true);
}

PlayerData PlayerManager::CreateNewPlayerDataRecord(const std::string& newPlayerId,
                                                    const std::string& newPlayerName) const {
  PlayerData record;
  // Stamps the moment at which the record is made, so a record created by a reset starts with a
  // new first session date.
  record.UpdateSettings(std::string(FIRST_SESSION_DATE), LocalDateText());
  record.playerID = newPlayerId;
  record.name = newPlayerName;
  // Level records are created in catalogue order, because other code matches them by position.
  // Without a catalogue the list stays empty; AddMissingLevelRecords can fill it later.
  if (const LevelStackObject* catalogue = Catalogue()) {
    for (const LevelDefinition& level : catalogue->levels) {
      record.levelRecords.emplace_back(level.levelID);
    }
  }
  return record;
}

PlayerData PlayerManager::CreateNewDefaultPlayerDataRecord() const {
  return CreateNewPlayerDataRecord(std::string(DEFAULT_PLAYER), std::string(DEFAULT_PLAYER_NAME));
}

// Qualities are only ever raised: a level at 0.5 goes to 0.66 and gets the rating for that, while
// one at 0.9 keeps both its quality and its rating. Without a scoring system the raised levels get
// a rating of 0.
void PlayerManager::UnlockAllLevels(PlayerData& playerData) const {
  engine::log::Info("PlayerManager.UnlockAllLevels");
  const ScoringSystem* scoring = GameSystems::ScoringSystem();
  for (LevelRecord& level : playerData.levelRecords) {
    level.hasBeenPlayed = true;
    level.hasBeenCompleted = true;
    if (level.scoreRecord.executionQuality < kUnlockedQuality) {
      level.scoreRecord.executionQuality = kUnlockedQuality;
      level.scoreRecord.rating = scoring ? scoring->CalculateScoreRating(kUnlockedQuality) : 0;
    }
  }
}

// The whole record is replaced, so settings and achievements go along with the level results. Only
// the database is written here; there is no upload.
void PlayerManager::ResetPlayerData() {
  AdoptRecord(CreateNewDefaultPlayerDataRecord());
  SaveToDatabase();
}

// --- settings --------------------------------------------------------------------------------

std::string PlayerManager::GetPlayerSettingsForKey(const std::string& key) {
  // A key with no value reads as empty text here; the record itself keeps it absent.
  return record_ ? record_->GetSettingForKey(key).value_or(std::string()) : std::string("False");
}

// Unlike GetPlayerSettingsForKey, this does not create a missing key, so it is the call for a mere
// question.
bool PlayerManager::HasPlayerSettingForKey(const std::string& key) const {
  return record_ && record_->HasSettingKey(key);
}

// Changes the record in memory only; the removal reaches the disk with the next save.
void PlayerManager::DeleteSettingsKey(const std::string& key) {
  if (record_) record_->DeleteSettingsKey(key);
}

// Each call saves and uploads the whole record, so changing five settings one by one saves five
// times.
void PlayerManager::UpdatePlayerSettingsForKeyValue(const std::string& key,
                                                    const std::string& value) {
  if (!record_) return;
  record_->UpdateSettings(key, value);
  OnPlayerSettingsUpdated.Raise();
  SavePlayerData();
}

// --- levels ----------------------------------------------------------------------------------

const LevelStackObject* PlayerManager::Catalogue() const {
  // The pointer belongs to the game manager. It is null while there is no manager or no level
  // stack, and callers fall back in their own way.
  const GameManager* game = GameSystems::GameManager();
  return game && game->levelStack ? game->levelStack.get() : nullptr;
}

// When there is a catalogue its answer is final, also for an id it does not know. Only without one
// does the position in the record's own list stand in, which works because both lists are in the
// same order.
int PlayerManager::LevelIndex(const std::string& levelID) const {
  if (const LevelStackObject* catalogue = Catalogue()) return catalogue->GetLevelIndex(levelID);
  if (!record_) return -1;
  for (std::size_t i = 0; i < record_->levelRecords.size(); ++i) {
    if (record_->levelRecords[i].levelID == levelID) return static_cast<int>(i);
  }
  return -1;
}

void PlayerManager::ReportNewLevelScoreRecord(const std::string& levelID,
                                              const ScoreRecord& newScoreRecord) {
  if (!record_) return;
  LevelRecord* level = GetLevelRecord(levelID);
  // The old result stays only if the level was completed and the new quality is not greater. With
  // 0.8 stored, 0.8 and 0.7 are turned away and 0.9 is taken. The negated comparison also turns
  // away a quality that is not a number.
  const bool keepOld = level && level->hasBeenCompleted &&
                       !(newScoreRecord.executionQuality > level->scoreRecord.executionQuality);
  if (level && !keepOld) {
    level->scoreRecord = newScoreRecord;
    ReportStarTotal();
  }
  // Set also when the old result was kept: the level was finished again, even if not better.
  record_->lastCompletedLevel = LevelIndex(levelID);
  SavePlayerData();
}

// Changes memory only, as SetLastCheckPoint does; the value is written with the next save.
void PlayerManager::SetLastPlayedLevel(int levelNr) {
  if (!record_) {
    engine::log::Error("PlayerManager Can't SetLastPlayedLevel as there is no playerrecord");
    return;
  }
  record_->lastPlayedLevel = levelNr;
}

// Without a record the answer is 0, which is also the position of the first level, so callers
// cannot tell the two apart.
int PlayerManager::GetLastPlayedLevel() const { return record_ ? record_->lastPlayedLevel : 0; }

void PlayerManager::SetLastCheckPoint(int levelIndex) {
  if (!record_) {
    engine::log::Error("PlayerManager Can't SetLastCheckPoint as there is no playerrecord");
    return;
  }
  record_->lastCheckPoint = levelIndex;
}

int PlayerManager::GetLastCheckPoint() const { return record_ ? record_->lastCheckPoint : 0; }

int PlayerManager::GetLastUnlockedLevel() const { return record_ ? record_->lastUnlockedLevel : 0; }

void PlayerManager::UpdateWithLevelUnlock(const std::string& levelID) {
  if (!record_) return;
  const int index = LevelIndex(levelID);
  // An unknown level leaves the old value in place. The field holds the most recent unlock and is
  // not compared with the earlier one.
  if (index >= 0) record_->lastUnlockedLevel = index;
  SavePlayerData();
}

void PlayerManager::UpdateWithLevelCompleted(const std::string& levelID) {
  LevelRecord* level = GetLevelRecord(levelID);
  // Has to come before ReportStarTotal, because CountsForStars passes over levels without this
  // flag.
  if (level) level->hasBeenCompleted = true;
  // The result was reported before the level counted as completed; its stars count only now.
  if (level) ReportStarTotal();
  SavePlayerData();
}

// Takes a position rather than an id. With ten records 0 to 9 are accepted and anything else is
// ignored. The flag is not saved here.
void PlayerManager::UpdateWithLevelHasBeenPlayed(int levelIndex) {
  if (!record_ || levelIndex < 0 || levelIndex >= static_cast<int>(record_->levelRecords.size())) {
    return;
  }
  record_->levelRecords[static_cast<std::size_t>(levelIndex)].hasBeenPlayed = true;
}

void PlayerManager::UpdateTotalPlayTime(float timeToAdd) {
  if (!record_) return;
  record_->UpdateTotalPlayTime(timeToAdd);
  // Added after the level's result was saved; without this it would wait for the next save.
  SavePlayerData();
}

float PlayerManager::GetTotalPlayTime() const { return record_ ? record_->totalPlayTime : 0; }

// Hands out a pointer into the record although the method is const, and callers write through it.
// It holds only until the record is replaced or its level list grows. If two records share an id,
// the first one is returned.
LevelRecord* PlayerManager::GetLevelRecord(const std::string& levelID) const {
  if (!record_) return nullptr;
  for (LevelRecord& level : record_->levelRecords) {
    if (level.levelID == levelID) return &level;
  }
  return nullptr;
}

// Follows the unbroken run of completed levels from the start. With levels 0, 1 and 3 completed it
// returns 1, because level 2 ends the run. The result is 0 both when no level is completed and
// when only the first one is.
int PlayerManager::GetHighestCompletedLevelIndex() const {
  if (!record_) return 0;
  int index = 0;
  for (std::size_t i = 0; i < record_->levelRecords.size(); ++i) {
    if (!record_->levelRecords[i].hasBeenCompleted) break;
    index = static_cast<int>(i);
  }
  return index;
}

// Whether the key exists is what counts; the date stored under it is not read.
bool PlayerManager::HasThePlayerCompletedGameBefore() const {
  return record_ && record_->HasSettingKey(FIRST_COMPLETION_DATE);
}

// --- stars -----------------------------------------------------------------------------------

int PlayerManager::Stars(float executionQuality) const {
  const ScoringSystem* scoring = GameSystems::ScoringSystem();
  // Without a scoring system each quality counts as no stars, so the totals below come out as 0.
  return scoring ? scoring->CalculateRatingSymbolCount(executionQuality) : 0;
}

// Only completed levels count, and the catalogue can exclude one by marking its contribution as
// Ignore. A level that the catalogue does not know, or any completed level while there is no
// catalogue, still counts.
bool PlayerManager::CountsForStars(const LevelRecord& record) const {
  if (!record.hasBeenCompleted) return false;
  const LevelStackObject* catalogue = Catalogue();
  if (!catalogue) return true;
  const int index = catalogue->GetLevelIndex(record.levelID);
  return index < 0 || catalogue->levels[static_cast<std::size_t>(index)].scoringContribution !=
                          LevelDefinition::ScoringContribution::Ignore;
}

int PlayerManager::GetTotalRatingSymbolCountBasedLevel() const {
  if (!record_) return 0;
  int stars = 0;
  for (const LevelRecord& level : record_->levelRecords) {
    if (CountsForStars(level)) stars += Stars(level.scoreRecord.executionQuality);
  }
  return stars;
}

// Adds up stars from the quality of each countable objective instead of the quality of the level
// as a whole. The rules for which levels count are those of the level total.
int PlayerManager::GetTotalRatingSymbolCountBasedObjectives() const {
  if (!record_) return 0;
  int stars = 0;
  for (const LevelRecord& level : record_->levelRecords) {
    if (!CountsForStars(level)) continue;
    for (const PlayerObjectiveRecord& objective : level.scoreRecord.objectiveRecords) {
      if (objective.countable) stars += Stars(objective.executionQuality);
    }
  }
  return stars;
}

// Levels not yet completed pull the average down: for three ids with 3 stars, 2 stars and no
// completion it is 5 / 3, about 1.67. An ignored level enters neither the sum nor the count.
float PlayerManager::GetAveragePlayerRating(const std::vector<std::string>& levels) const {
  const LevelStackObject* catalogue = Catalogue();
  int count = 0;
  int sum = 0;
  for (const std::string& id : levels) {
    if (catalogue) {
      const int index = catalogue->GetLevelIndex(id);
      if (index >= 0 && catalogue->levels[static_cast<std::size_t>(index)].scoringContribution ==
                            LevelDefinition::ScoringContribution::Ignore) {
        continue;
      }
    }
    ++count;
    const LevelRecord* level = GetLevelRecord(id);
    if (level && level->hasBeenCompleted) sum += Stars(level->scoreRecord.executionQuality);
  }
  // A sum above zero implies that at least one level was counted, so this test also rules out a
  // division by zero.
  return sum > 0 ? static_cast<float>(sum) / static_cast<float>(count) : 0.0f;
}

// Unlike the overload above, this averages the stored ratings of completed levels, not their
// stars. With a record but no completed level the result is not a number, so test for that before
// showing it.
float PlayerManager::GetAveragePlayerRating() const {
  return record_ ? record_->GetAverageLevelRating() : 0.0f;
}

std::string PlayerManager::GetCurrentPlayerID() const { return record_ ? record_->playerID : ""; }

std::string PlayerManager::GetCurrentPlayerName() const { return record_ ? record_->name : ""; }

// --- achievements ----------------------------------------------------------------------------

std::vector<AchievementRecord> PlayerManager::GetAchievementRecords() const {
  // Returns a copy, so changing the list does not change the record.
  return record_ ? record_->GetAchievementRecords() : std::vector<AchievementRecord>{};
}

// Points into the record, so it must not be kept across a replacement of the record or an added
// achievement.
const AchievementRecord* PlayerManager::GetAchievementRecord(const std::string& shortID) const {
  return record_ ? record_->GetAchievementRecord(shortID) : nullptr;
}

void PlayerManager::SetAchievementReportedBySocialToTrue(const std::string& shortID) {
  if (record_) record_->SetAchievementReportedBySocialToTrue(shortID);
}

void PlayerManager::UpdateWithAchievement(const std::string& shortID, float progress,
                                          bool fromSocial) {
  if (!record_) return;
  record_->UpdateWithAchievement(shortID, progress);
  // Only progress that came from the game service is marked here as reported. Neither step saves
  // the record.
  if (fromSocial) record_->SetAchievementReportedBySocialToTrue(shortID);
}

// --- saving ----------------------------------------------------------------------------------

bool PlayerManager::SaveToDatabase(IGameDatabase::Saved saved) {
  // With nothing to save or nowhere to save it, the callback is told of the failure at once. It
  // may also be empty, as in the calls that pass none, hence the test.
  if (!database_ || !record_) {
    if (saved) saved(false);
    return false;
  }
  try {
    return database_->SavePlayerData(*record_, std::move(saved));
  } catch (const std::exception& e) {
    // Keep the record in memory and play on; the next save tries again.
    engine::log::Error("PlayerManager could not save the player record: {}", e.what());
    return false;
  }
}

// The running version is stamped into the record first, so the device copy and the cloud copy both
// carry it. Code that calls SaveToDatabase directly skips the stamp and the upload.
void PlayerManager::SavePlayerData() {
  if (!record_) return;
  record_->UpdateSettings(std::string(SAVED_WITH_VERSION),
                          std::string(engine::Device::appVersion()));
  SaveToDatabase();
  PlayerCloudSave::Upload(*record_, SupportId);
}

// The total is counted here and handed over as a number, so later changes to the record do not
// alter a report already under way. It is the level total, not the one based on objectives.
void PlayerManager::ReportStarTotal() const {
  if (!record_ || !DependencyLocator::Has<ISocialService>()) return;
  ISocialService* social = DependencyLocator::Get<ISocialService>();
  if (!social) return;
  // Not waited for: the leaderboard catches up whenever the game service answers.
  ReportScoreAndRefreshTables(social, GetTotalRatingSymbolCountBasedLevel());
}

}  // namespace game
