/*
 * Runs the game loop by switching named states on a state machine and launching routines that
 * spread slow work over frames. A start, whether from a level id, an index or a restart, ends in
 * NewGame, which clears away a loaded level, resets the session and enters "StartingGame". Leaving
 * a level enters "MainMenu", changes the screen and lets QuitToMenu tidy up once the level is
 * gone. The current level's index and id are shared by these paths and by the catalogue queries,
 * so they are set together. Other systems are looked up at each use and tested for null.
 */
#include "game/core/flow/game_manager.h"

#include "game/core/systems/resource_manager.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/core/systems/time_manager.h"
#include "game/level/flow/level_manager.h"
#include "game/level/loading/level_loader.h"
#include "game/level/objects/level_objects_hierarchy.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/level_record.h"
#include "game/progress/player_data.h"
#include "game/progress/player_manager.h"
#include "game/progress/scoring_system.h"
#include "game/services/i_ql_analytics.h"
#include "game/services/i_remote_settings.h"
#include "game/ui/gui_system.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"
#include "game/ui/screens/fade_widget_panel_transition.h"
#include "game/world/camera/camera_rig.h"

namespace game {

using engine::NextFrame;
using Screen = ScreenManager::ScreenTypes;

namespace {

constexpr std::string_view kTutorial = "TUTORIAL";
constexpr double kTutorialDelaySeconds = 0.2;
constexpr float kQuitTransitionSeconds = 0.5f;
// Stands in when a level's own required rating is zero or negative.
constexpr float kDefaultRequiredRating = 0.5f;
constexpr std::string_view kFirstCompletionDate = "FirstCompletionDate";
constexpr std::string_view kLastLevelMessage =
    "GameManager: That was the last Level, cant progress any further so the game is completed";

// Null when no analytics service is registered, so callers test the result before they report.
IQLAnalytics* Analytics() {
  return DependencyLocator::Has<IQLAnalytics>() ? DependencyLocator::Get<IQLAnalytics>() : nullptr;
}

bool ScreenChanging() {
  ScreenManager* screens = GameSystems::ScreenManager();
  return screens && screens->screenChangeInProgress;
}

void ChangeScreen(Screen screen, bool showTransition) {
  if (ScreenManager* screens = GameSystems::ScreenManager())
    screens->ChangeScreen(screen, showTransition);
}

// Separate from ScreenChanging: a fade can be in progress on its own, and NewGame waits until
// neither is running.
bool ScreenFadeRunning() {
  ScreenManager* screens = GameSystems::ScreenManager();
  FadeWidgetPanelTransition* fade = screens ? screens->screenChangeTransition.TryGet() : nullptr;
  return fade && fade->InProgress();
}

bool LoaderHasLevel() {
  LevelLoader* loader = GameSystems::LevelLoader();
  return loader && loader->IsALevelLoaded();
}

bool LoaderUnloading() {
  LevelLoader* loader = GameSystems::LevelLoader();
  return loader && loader->IsUnLoading();
}

// Null until a player record is loaded, or while there is no player manager. Callers treat that as
// nothing played or completed.
PlayerData* PlayerRecord() {
  PlayerManager* players = GameSystems::PlayerManager();
  return players ? players->currentPlayerRecord : nullptr;
}

}  // namespace

void GameManager::Describe(engine::Type<GameManager>& type) {
  type.Field("skipLevelSelection", &GameManager::skipLevelSelection,
             "the start button starts a game instead of opening the level selection")
      .Field("gameNeverCompletes", &GameManager::gameNeverCompletes,
             "completing levels never ends the game")
      .Field("playerID", &GameManager::playerID)
      .Field("playerName", &GameManager::playerName)
      .Field("_targetFrameRate", &GameManager::_targetFrameRate)
      .Field("levelStack", &GameManager::levelStack, "the level catalogue")
      .Operation("StartNewGame", &GameManager::StartNewGame)
      .Operation("RestartGame", &GameManager::RestartGame)
      .Operation("Continue", &GameManager::Continue)
      .Operation("QuitLevelAndReturnToMainMenu", &GameManager::QuitLevelAndReturnToMainMenu)
      .Operation("QuitGame", &GameManager::QuitGame)
      .Operation("PlayLevel", "string", [](GameManager& manager, const engine::Value& argument) {
        // A string argument is taken as a level id; anything else is read as an integer index into
        // the catalogue.
        if (const auto* id = std::get_if<std::string>(&argument.storage())) {
          manager.PlayLevel(*id);
        } else {
          manager.PlayLevel(argument.As<int>());
        }
      });
}
REGISTER_COMPONENT(GameManager, SubsystemBehaviour);

void GameManager::OnCreate() {
  gameStateFSM = engine::Ref<GameObjectStateMachine>(GetComponent<GameObjectStateMachine>());
  // Only a root object is marked to outlive scene changes; one with a parent is left to whatever
  // its parent does.
  if (!object().parent()) object().SurviveSceneChanges();
  if (!levelStack) engine::log::Error("NO Level Stack");
}

void GameManager::Start() {
  StartRoutine(StartRoutine_());
  StartRoutine(RememberLastPlayedLevel());
}

engine::Routine GameManager::StartRoutine_() {
  // Readiness is announced before the remote settings are applied and before the player manager
  // exists, so being ready doesn't mean that player data can be used.
  SetIsReady(true);
  // Once, before any loading screen reads a level's ad policy.
  if (levelStack && DependencyLocator::Has<IRemoteSettings>()) {
    const IRemoteSettings* remote = DependencyLocator::Get<IRemoteSettings>();
    if (remote)
      levelStack->UpdateWithRemoteSettings(
          [remote](const std::string& key) { return remote->GetString(key, ""); });
  }
  while (!GameSystems::PlayerManager()) co_await NextFrame();
  // The player manager may come up later than this component, so its initialisation waits for it
  // here. RememberLastPlayedLevel in turn waits until that manager reports itself ready.
  GameSystems::PlayerManager()->Initialize();
}

engine::Routine GameManager::RememberLastPlayedLevel() {
  co_await engine::Until([] {
    PlayerManager* players = GameSystems::PlayerManager();
    return players && players->isReady();
  });
  // Menu is also the initial value of the state, so this wait holds back only when a level start
  // has already moved the game on. It keeps the scene name of a level in progress from being
  // overwritten.
  co_await engine::Until([this] { return gameState == GameState::MainMenu; });
  PlayerManager* players = GameSystems::PlayerManager();
  if (!players || !players->CheckIfAPlayerRecordIsLoaded()) co_return;
  // The stored index may come from a catalogue of another size. With 5 levels, 0 to 4 are
  // accepted, while -1 or 5 leave the scene name as it was.
  const int last = players->GetLastPlayedLevel();
  if (last >= 0 && last < GetLevelCount())
    nameOfCurrentLevelSceneFile = Levels()[static_cast<std::size_t>(last)].sceneFileName;
}

// Without a state machine the request is dropped silently and the game stays in its present state.
void GameManager::ChangeState(const std::string& name) {
  if (GameObjectStateMachine* machine = gameStateFSM.TryGet()) machine->ChangeState(name);
}

engine::Task<> GameManager::StartGameLoop() {
  // Level systems that already exist mean a level scene is open, so neither the menu state nor the
  // tutorial is entered over it.
  if (LevelSystems::instance) {
    ChangeScreen(Screen::Title, false);
    co_return;
  }
  // A level asked for before the loop started (as soon as the systems were ready) is kept: the
  // menu state would call its start off.
  if (isBusy) co_return;
  ChangeState("MainMenu");
  PlayerData* record = PlayerRecord();
  // A missing player record counts as a first run, and so leads to the tutorial just as an
  // unplayed one does.
  if (record && record->HasLevelBeenPlayed(kTutorial)) {
    ChangeScreen(Screen::Title, false);
    co_return;
  }
  co_await engine::Seconds(kTutorialDelaySeconds);
  // A level chosen meanwhile may still be waiting for its start: taking over its level id now
  // would load the tutorial in its place.
  if (isBusy) co_return;
  // The explicit string picks the overload that takes an id. If the catalogue has no such level,
  // that overload logs an error and the game remains in the menu state.
  PlayLevel(std::string(kTutorial));
}

void GameManager::PlayLevel(int levelIndex) {
  // Tested before the index and id are touched: changing them during a start would put another
  // level's name on the one being loaded.
  if (gameState == GameState::StartingGameState) return;
  if (levelIndex < 0 || levelIndex >= GetLevelCount()) {
    engine::log::Error("GameManager PlayLevel: no level at index {}", levelIndex);
    return;
  }
  currentLevelIndex = levelIndex;
  currentLevelID = Levels()[static_cast<std::size_t>(levelIndex)].levelID;
  m_isReplay = false;
  // A level chosen afresh drops the checkpoint left from an earlier attempt; RestartGame keeps it,
  // because ReplayFlag needs it.
  m_replayCheckpointID.clear();
  StartNewGame();
}

void GameManager::PlayLevel(const std::string& levelID) {
  if (gameState == GameState::StartingGameState) return;
  // An unknown id leaves the current level, the replay flag and the checkpoint untouched.
  if (!SetCurrentLevel(levelID)) return;
  m_isReplay = false;
  m_replayCheckpointID.clear();
  StartNewGame();
}

bool GameManager::SetCurrentLevel(const std::string& levelID) {
  // An id outside the catalogue would play the first level and score it under the wrong name.
  const int index = levelStack ? levelStack->GetLevelIndex(levelID) : -1;
  // The catalogue is asked directly because GetLevelIndex turns -1 into 0, which would hide an
  // unknown id behind the first level.
  if (index < 0) {
    engine::log::Error("GameManager: no level {} in the catalogue", levelID);
    return false;
  }
  currentLevelIndex = index;
  currentLevelID = levelID;
  return true;
}

void GameManager::StartNewGame() {
  if (gameState == GameState::StartingGameState) return;
  // Called directly (a start button), the id follows the index that is current.
  if (currentLevelIndex >= 0 && currentLevelIndex < GetLevelCount() &&
      levelStack->GetLevelIndex(currentLevelID) != currentLevelIndex) {
    // The index wins over the id. With index 2 current and an id that belongs to entry 0, the id
    // becomes that of entry 2. An index out of range changes nothing here.
    currentLevelID = Levels()[static_cast<std::size_t>(currentLevelIndex)].levelID;
  }
  engine::log::Info("GameManager: StartNewGame");
  StartRoutine(NewGame());
}

engine::Routine GameManager::NewGame() {
  // Set before the first wait, so AcceptingInput refuses input and StartGameLoop stands back while
  // the state still reads as the old one.
  isBusy = true;
  if (LoaderHasLevel()) {
    // A screen change or a fade under way is let end first: the cover must not cut a fade
    // short, and the in-game screen, still coming up, waits for the level's camera, which the
    // reset below takes away; its change would never end, nor let the loading screen in.
    while (ScreenChanging() || ScreenFadeRunning()) co_await NextFrame();
    // The cover goes up before the level is taken away, so the player doesn't watch the world
    // vanish.
    CoverTheLevel();
    UnloadLevel();
    while (LoaderUnloading()) co_await NextFrame();
    ResetAfterGamePlay();
  }
  // A level left from play or from its pause stops the clock on its way out; the next one
  // loads and starts at full speed.
  engine::Time::SetTimeScale(1);
  if (currentLevelIndex >= 0 && currentLevelIndex < GetLevelCount()) {
    const LevelDefinition& level = Levels()[static_cast<std::size_t>(currentLevelIndex)];
    // A new game makes the chosen level both the first and the current one. An index out of range
    // keeps the names from before.
    nameOfTheFirstLevelSceneFile = level.sceneFileName;
    nameOfCurrentLevelSceneFile = level.sceneFileName;
    nameOfTheFirstLevelAssetBundle = level.assetBundleName;
  }
  // RememberLastPlayedLevel reads this index back in a later session to restore the scene name.
  if (PlayerManager* players = GameSystems::PlayerManager())
    players->SetLastPlayedLevel(currentLevelIndex);
  if (ScoringSystem* scoring = GameSystems::ScoringSystem()) scoring->NewGame();
  if (IQLAnalytics* analytics = Analytics()) {
    analytics->ReportPlayThroughStarted();
    analytics->ReportPlayerSettingsUsed();
  }
  if (ScreenManager* screens = GameSystems::ScreenManager())
    if (InGameScreenObject* hud = screens->ingameScreen.TryGet()) hud->Reset();
  SetPlayerCameraActive(false);
  // Comes last, so the state's entry work finds the scene names, the score and the in-game screen
  // already prepared for the new level.
  ChangeState("StartingGame");
}

void GameManager::RestartGame() {
  // Ignored like any start while one is under way; else its replay flag would mark the level
  // that start is loading as a replay.
  if (gameState == GameState::StartingGameState) return;
  isBusy = true;
  // Launched ahead of the start so that it is already waiting when the state changes. StartNewGame
  // leaves the flag and the checkpoint alone, unlike PlayLevel.
  StartRoutine(ReplayFlag());
  StartNewGame();
}

engine::Routine GameManager::ReplayFlag() {
  m_isReplay = true;
  // A restart usually begins with the old level still in "LevelLoaded". Waiting for the start
  // first keeps the next wait from being satisfied by that old level, which would mark the wrong
  // level manager.
  co_await engine::Until([this] { return gameState == GameState::StartingGameState; });
  co_await engine::Until([this] { return gameState == GameState::LevelLoaded; });
  co_await engine::Until([] { return LevelSystems::instance && LevelSystems::LevelManager(); });
  LevelManager* level = LevelSystems::LevelManager();
  level->SetIsReplay(true);
  // The stored text is the level id, an underscore and a checkpoint name. If the current level's
  // id isn't in it, the checkpoint belongs to another level and the replay runs without one.
  const std::size_t at = m_replayCheckpointID.find(currentLevelID);
  if (m_replayCheckpointID.empty() || currentLevelID.empty() || at == std::string::npos) co_return;
  // Skips the id and the underscore. For "TUTORIAL_X" the id is found at 0 and is 8 long, so the
  // name starts at 9.
  const std::size_t nameStart = at + currentLevelID.size() + 1;
  // Text that ends right after the id gives a start one past its size, for which substr would
  // throw. A start equal to the size is allowed and yields an empty name.
  if (nameStart > m_replayCheckpointID.size()) co_return;
  if (auto checkpoint = engine::ParseEnum<LevelCheckpointIndex>(
          std::string_view(m_replayCheckpointID).substr(nameStart))) {
    // Reached only if the name parses as a checkpoint; otherwise the level keeps its replay mark
    // but gets no checkpoint index.
    level->SetReplayCheckpointIndex(*checkpoint);
  }
}

// Built from the level that is current at the time of the call, so call it before another level is
// selected. ReplayFlag takes the text apart again.
void GameManager::SetReplayCheckpointId(const std::string& checkpoint) {
  m_replayCheckpointID = currentLevelID + "_" + checkpoint;
}

void GameManager::LevelCompleted() {
  m_replayCheckpointID.clear();
  m_isReplay = false;
  ++m_levelsCompletedThisSession;
  PlayerManager* players = GameSystems::PlayerManager();
  // The completion has to be recorded first, because HasAllLevelsBeenCompleted below reads the
  // player's level records and would otherwise miss the level just finished.
  if (players) players->UpdateWithLevelCompleted(currentLevelID);
  if (IQLAnalytics* analytics = Analytics()) {
    const ScoringSystem* scoring = GameSystems::ScoringSystem();
    analytics->ReportLevelCompleted(currentLevelID, GetLevelName(currentLevelID).value_or(""),
                                    scoring ? scoring->currentLevelScoreRecord.playtime : 0);
  }
  // An empty name would give every nameless player the same key. For the name "P1" the key is
  // "P1_CurrentCheckPoint".
  if (!playerName.empty())
    engine::StoredSettings::Instance().SetInt(playerName + "_CurrentCheckPoint", currentLevelIndex);
  if (!gameNeverCompletes && HasAllLevelsBeenCompleted()) {
    engine::log::Info("{}", kLastLevelMessage);
    ChangeState("GameCompleted");
  }
  // Saved at the end, so the completion recorded above is in the data written.
  if (players) players->SavePlayerData();
}

void GameManager::SetCheckpoint() {
  PlayerManager* players = GameSystems::PlayerManager();
  if (!players) return;
  // Stores the position after the current level: finishing index 2 stores 3. The value isn't
  // limited to the catalogue, so after the last level it equals the level count.
  players->SetLastCheckPoint(currentLevelIndex + 1);
  players->UpdateWithLevelUnlock(currentLevelID);
}

// Empty when all levels are done, when nothing is suggested, or when the suggestion is still
// locked. GetSuggestedLevelID runs first and throws if there is no catalogue, so this and Continue
// need one.
std::string GameManager::GetContinueLevelID() const {
  const std::string suggested = GetSuggestedLevelID();
  if (HasAllLevelsBeenCompleted() || suggested.empty() || !IsLevelUnlocked(suggested)) return "";
  return suggested;
}

void GameManager::Continue() {
  if (GetContinueLevelID().empty()) {
    GoToMainAfterCompletion();
    return;
  }
  currentProgressFlow = ProgressFlow::PlaySuggested;
  engine::log::Info("GameManager.ProgressToNextLevel : CurrentLevel : {}Number Of Levels: {}",
                    currentLevelIndex, GetLevelCount());
  if (gameNeverCompletes) {
    ChangeState("ProgressingToNextLevel");
  } else if (HasAllLevelsBeenCompleted()) {
    engine::log::Info("{}", kLastLevelMessage);
    ChangeState("GameCompleted");
  }
}

void GameManager::GoToMainAfterCompletion() {
  ScreenManager* screens = GameSystems::ScreenManager();
  // With no screen manager there is no fade to wait for, and with no level loaded there is nothing
  // to hide, so the selection opens directly.
  if (!screens || !LoaderHasLevel()) {
    GoToLevelSelection();
    return;
  }
  // As on a quit: the menu state takes the level away at once, so the fade comes up first.
  engine::Ref<GameManager> self(this);
  // The callback runs after the fade and holds a Ref rather than a bare pointer, since the manager
  // may be gone by then.
  screens->ShowTransition(kQuitTransitionSeconds, [self] {
    GameManager* manager = self.TryGet();
    // A second press while the fade came up has nothing more to do.
    if (manager && manager->gameState != GameState::MainMenu) manager->GoToLevelSelection();
  });
}

void GameManager::GoToLevelSelection() {
  ChangeState("MainMenu");
  ChangeScreen(Screen::SelectLevel, true);
  // ChangeState only asks for the level to be left; this routine waits until the loader has let it
  // go and then resets the vehicle and the clock.
  StartRoutine(QuitToMenu());
}

void GameManager::CoverTheLevel() {
  ScreenManager* screens = GameSystems::ScreenManager();
  FadeWidgetPanelTransition* fade = screens ? screens->screenChangeTransition.TryGet() : nullptr;
  // The loading screen hides the world by itself.
  if (!fade || screens->currentScreenType == Screen::Loading || fade->InProgress() ||
      fade->state == FadeWidgetPanelTransition::State::PanelIsFullyVisible)
    return;
  // At once, not faded in: the new game goes on in the same frame as it always has, so that
  // nothing sees the old level in play under the next level's name. The change to the loading
  // screen finds the fade up and takes it down.
  screens->showingScreenChangeTransition = true;
  // A duration of zero makes the cover immediate, and no callback is needed because the caller
  // continues without waiting.
  fade->FadeIn(0, FadeWidgetPanelTransition::kFadeColor, nullptr);
}

void GameManager::GameCompleted() {
  PlayerManager* players = GameSystems::PlayerManager();
  // The player's own record is the guard, so a repeated entry neither overwrites the first
  // completion date nor reports it again.
  if (!players || players->HasThePlayerCompletedGameBefore()) return;
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The calendar fields need adjusting: years count from 1900 and months from 0, so a year field
  // of 124 is written as 2024 and a month field of 4 as 05. The time is local, not UTC.
  players->UpdatePlayerSettingsForKeyValue(
      std::string(kFirstCompletionDate),
      fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec));
  if (IQLAnalytics* analytics = Analytics()) analytics->ReportGameCompleted();
}

void GameManager::QuitLevelAndReturnToMainMenu() {
  // Quitting is accepted only from a loaded level or the completed game. During a start or in the
  // menu the request is ignored, so it can't cut into a load.
  if (gameState != GameState::LevelLoaded && gameState != GameState::GameCompleted) return;
  ScreenManager* screens = GameSystems::ScreenManager();
  if (!screens) return;
  engine::Ref<GameManager> self(this);
  screens->ShowTransition(kQuitTransitionSeconds, [self] {
    if (GameManager* manager = self.TryGet()) manager->ReturnToTitle();
  });
}

void GameManager::ReturnToTitle() {
  ChangeState("MainMenu");
  ChangeScreen(Screen::Title, false);
  StartRoutine(QuitToMenu());
}

// Doesn't unload anything itself: it relies on the menu state to have the level taken away, and
// keeps waiting for as long as the loader still holds one.
engine::Routine GameManager::QuitToMenu() {
  while (ScreenChanging()) co_await NextFrame();
  SetPlayerCameraActive(false);
  while (LoaderHasLevel()) co_await NextFrame();
  // The vehicle is reset and parked only after the level is gone, so the reset isn't seen or acted
  // on during play.
  ResetAfterGamePlay();
  if (TimeManager* time = GameSystems::TimeManager()) time->SetTimeScale(1);
}

void GameManager::QuitGame() {
  // Settings are written before the quit is requested, while the store is certain to be available.
  engine::StoredSettings::Instance().Save();
  engine::World::Get().RequestQuit();
}

void GameManager::ResumeGame() { engine::log::Warning("GameManager ResumeGame Legacy code"); }

void GameManager::UnloadLevel() {
  // One unload at a time: the flag stays up until Unload has finished, and LevelIsBeingDestroyed
  // reports it meanwhile.
  if (m_unloadingLevel) return;
  m_unloadingLevel = true;
  if (GameSystems::IsQuitting()) return;
  StartRoutine(Unload());
}

engine::Routine GameManager::Unload() {
  GUISystem* gui = GUISystem::instance.TryGet();
  // The GUI is brought home before the level's objects are switched off, so it isn't left attached
  // to a camera that goes with them.
  if (gui && gui->attachToWorldCamera) gui->ReturnHome();
  LevelObjectsHierarchy* hierarchy =
      LevelSystems::instance ? LevelSystems::LevelObjectsHierarchy() : nullptr;
  if (hierarchy) hierarchy->object().SetActive(false);
  if (LevelSystems* level = LevelSystems::instance.TryGet()) level->object().SetActive(false);
  // One frame passes between switching the level's objects off and asking the loader to remove
  // them, which lets the deactivation take effect first.
  co_await NextFrame();
  if (LevelLoader* loader = GameSystems::LevelLoader()) loader->UnloadCurrentLevel();
  while (LoaderUnloading()) {
    engine::log::Info("waiting of isUnloading");
    co_await NextFrame();
  }
  // Lowered only when the loader is done, so a second unload can't begin in the middle of this
  // one.
  m_unloadingLevel = false;
  co_await NextFrame();
}

void GameManager::ResetAfterGamePlay() {
  if (ScreenManager* screens = GameSystems::ScreenManager())
    if (InGameScreenObject* hud = screens->ingameScreen.TryGet()) hud->Reset();
  PlayerManager* players = GameSystems::PlayerManager();
  PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
  engine::SceneObject* vehicle = player ? player->currentVehicle.TryGet() : nullptr;
  // Each link from player manager to vehicle may be missing; the first gap turns the rest into
  // null and the parking is skipped.
  if (PlayerVehicle* helicopter = vehicle ? vehicle->GetComponent<PlayerVehicle>() : nullptr) {
    helicopter->ResetVehicle();
    helicopter->Park();
  }
}

// Does nothing without a player, a camera object or a rig on it, so it may be called while no
// player exists yet.
void GameManager::SetPlayerCameraActive(bool active) const {
  PlayerManager* players = GameSystems::PlayerManager();
  PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
  engine::SceneObject* camera = player ? player->playerCamera.TryGet() : nullptr;
  if (CameraRig* rig = camera ? camera->GetComponent<CameraRig>() : nullptr)
    rig->SetCameraActive(active);
}

bool GameManager::AreWeInGame() const {
  // Tested first, because the level manager is looked up through the level systems, which exist
  // only with a level.
  if (!IsALevelLoaded()) return false;
  LevelManager* level = LevelSystems::LevelManager();
  return level && level->levelState == LevelState::Ingame;
}

bool GameManager::IsALevelLoaded() const {
  // Both are needed: the level systems can exist while the state is still loading, and the state
  // can lag behind when a level scene goes away.
  return LevelSystems::instance && gameState == GameState::LevelLoaded;
}

// Refuses input during a start, a screen change or its transition. A missing screen manager counts
// as no change in progress.
bool GameManager::AcceptingInput() const {
  if (isBusy) return false;
  ScreenManager* screens = GameSystems::ScreenManager();
  return !(screens &&
           (screens->screenChangeInProgress || screens->screenChangeTransitionInProgress));
}

// --- the catalogue ------------------------------------------------------------------------------

const std::vector<LevelDefinition>& GameManager::Levels() const {
  // An empty list that lives as long as the program, so a reference can be returned without a
  // catalogue and loops over it simply find nothing.
  static const std::vector<LevelDefinition> none;
  return levelStack ? levelStack->levels : none;
}

// The pointer leads into the catalogue's own vector, so don't keep it across a change to that
// list.
const LevelDefinition* GameManager::GetLevelDefinition(std::string_view levelID) const {
  for (const LevelDefinition& level : Levels())
    if (level.levelID == levelID) return &level;
  return nullptr;
}

const LevelDefinition* GameManager::GetCurrentLevelDefinition() const {
  return GetLevelDefinition(currentLevelID);
}

int GameManager::GetLevelIndex(std::string_view levelID) const {
  const int index = levelStack ? levelStack->GetLevelIndex(levelID) : -1;
  // An unknown id comes back as 0, the same as the first level. Callers that must tell them apart
  // use GetLevelDefinition instead.
  return std::max(index, 0);
}

int GameManager::GetNextLevelIndex() const {
  const LevelDefinition* current = GetCurrentLevelDefinition();
  // A level whose successor is empty or unknown therefore leads back to index 0.
  return current ? GetLevelIndex(current->nextLevelID) : 0;
}

std::string GameManager::GetLevelName(int levelNr) const {
  if (levelNr < 0 || levelNr >= GetLevelCount()) return "No Name Set";
  const std::string& name = Levels()[static_cast<std::size_t>(levelNr)].name;
  return name.empty() ? "No Name Set" : name;
}

// No value means that the id is unknown; a level with a blank name still returns an empty string,
// unlike the overload by index, which replaces it.
std::optional<std::string> GameManager::GetLevelName(std::string_view levelID) const {
  const LevelDefinition* level = GetLevelDefinition(levelID);
  if (!level) return std::nullopt;
  return level->name;
}

int GameManager::GetLevelCount() const { return static_cast<int>(Levels().size()); }

std::string GameManager::GetLevelLevelID(std::string_view sceneName) const {
  for (const LevelDefinition& level : Levels())
    if (level.sceneFileName == sceneName) return level.levelID;
  return "UNKNOWN";
}

std::string GameManager::GetSuggestedLevelID() const {
  if (!levelStack) throw std::logic_error("Levels collection is not initialized.");
  if (currentLevelIndex < 0 || currentLevelIndex >= GetLevelCount()) return "";
  const int order = Levels()[static_cast<std::size_t>(currentLevelIndex)].suggestedCompletionOrder;
  // A negative order keeps a level out of the suggested sequence, so nothing follows it.
  if (order < 0) return "";
  // Looks for the order exactly one higher: after 3 only 4 will do, and a gap ends the sequence.
  // If two levels share the order, the one listed first is returned.
  for (const LevelDefinition& level : Levels())
    if (level.suggestedCompletionOrder >= 0 && level.suggestedCompletionOrder == order + 1)
      return level.levelID;
  return "";
}

// A level counts only if the player has a record with its id marked completed, so one without a
// record makes the answer false. An empty catalogue gives true, as no level is left to fail the
// test.
bool GameManager::HasAllLevelsBeenCompleted() const {
  const PlayerData* record = PlayerRecord();
  for (const LevelDefinition& level : Levels()) {
    const bool completed =
        record && std::any_of(record->levelRecords.begin(), record->levelRecords.end(),
                              [&](const LevelRecord& r) {
                                return r.levelID == level.levelID && r.hasBeenCompleted;
                              });
    if (!completed) return false;
  }
  return true;
}

bool GameManager::IsLevelUnlocked(std::string_view levelID) const {
  const LevelDefinition* level = GetLevelDefinition(levelID);
  if (!level) return false;
  switch (level->unlockingCriteria) {
    case LevelDefinition::UnlockCriteria::AlwaysUnlocked:
      return true;
    case LevelDefinition::UnlockCriteria::Hierarchy:
      return CheckHierarchyUnlock(levelID);
    case LevelDefinition::UnlockCriteria::HierarchyAndRating:
      return CheckHierarchyUnlock(levelID) && CheckRatingUnlock(levelID);
    case LevelDefinition::UnlockCriteria::Rating:
      return CheckRatingUnlock(levelID);
  }
  // Reached only by a criteria value outside the listed ones, which keeps the level locked.
  return false;
}

bool GameManager::CheckHierarchyUnlock(std::string_view levelID) const {
  const LevelDefinition* level = GetLevelDefinition(levelID);
  const std::string prerequisite = level ? level->prerequisiteLevelID : std::string();
  PlayerManager* players = GameSystems::PlayerManager();
  // The prerequisite must have a player record. An unknown level, an empty prerequisite or a
  // missing record logs an error and leaves the level locked.
  if (const LevelRecord* record = players ? players->GetLevelRecord(prerequisite) : nullptr)
    return record->hasBeenCompleted;
  engine::log::Error("CheckHierarchyUnlock Unlocking Error for : {}Required Level is: {}", levelID,
                     prerequisite);
  return false;
}

bool GameManager::CheckRatingUnlock(std::string_view levelID) const {
  engine::log::Info("CheckRatingUnlock: {}", levelID);
  const LevelDefinition* level = GetLevelDefinition(levelID);
  if (!level) return false;
  // A level with a requirement of 0 needs 0.5, while one with 0.8 needs 0.8. The threshold is thus
  // above zero, and a rating left at 0 for want of a record can't unlock anything.
  const float required = level->requiredRating > 0 ? level->requiredRating : kDefaultRequiredRating;
  PlayerManager* players = GameSystems::PlayerManager();
  if (!players) return false;
  float rating = 0;
  if (level->ratingUnlockCriteria == LevelDefinition::RatingUnlockCriteria::PreRequisiteLevel) {
    if (const LevelRecord* record = players->GetLevelRecord(level->prerequisiteLevelID))
      rating = record->scoreRecord.GetRating();
  } else {
    // Averages over all the prerequisite levels instead of one. The catalogue is known to exist
    // here, because the definition found above came from it.
    rating = players->GetAveragePlayerRating(levelStack->GetPrequisiteLevelIDs(levelID));
  }
  // Meeting the threshold exactly is enough: 0.5 against 0.5 unlocks.
  return rating >= required;
}

bool GameManager::IsLevelAvailableToPlay(std::string_view levelID) const {
  const LevelDefinition* level = GetLevelDefinition(levelID);
  return level && level->availability == LevelDefinition::Availability::Available;
}

bool GameManager::IsLevelResourceAvailable(std::string_view levelID) const {
  // Without asset bundles, or for a level that names none, there is nothing to fetch and the level
  // counts as available.
  if (!QLConfig::UseAssetBundles) return true;
  const LevelDefinition* level = GetLevelDefinition(levelID);
  if (!level || level->assetBundleName.empty()) return true;
  const ResourceManager* resources = ResourceManager::instance.TryGet();
  // A bundle can be confirmed only through a resource manager that exists and is ready; until then
  // the level is reported as unavailable.
  return resources && ResourceManager::IsReady() &&
         resources->IsResourceAvailable(level->assetBundleName);
}

}  // namespace game
