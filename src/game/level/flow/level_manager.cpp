/*
 * Drives a level by asking its state machine for named states and guarding each request with the
 * current levelState. A request goes out through ChangeLevelState and comes back through
 * OnStateChanged, which turns the name into a levelState value and raises OnLevelStateChanged; the
 * guards of starting, pausing, failing and completing all read that value. Pausing also moves the
 * screen, the level audio and the time scale along with the state. Separately, the pads are
 * collected by id, and currentSpawnPointTransform, which section activations replace, decides
 * where a plain SpawnPlayer brings the helicopter in.
 */
#include "game/level/flow/level_manager.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_event_system.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_definition.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/waves/ai_attack_wave_base_class.h"
#include "game/level/flow/in_game_screen.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/objects/level_objects_hierarchy.h"
#include "game/level/pause/pause_controller.h"
#include "game/level/rails/playable_area.h"
#include "game/level/registry/level_systems.h"
#include "game/level/sections/level_section_script.h"
#include "game/level/spawning/player_spawn_point.h"
#include "game/level/stats/level_stats.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/progress/player_manager.h"
#include "game/progress/scoring_system.h"
#include "game/services/i_ql_analytics.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {
// The categories that pausing holds, in the order they are paused and resumed.
constexpr std::array<std::string_view, 4> kPausedCategories = {"IngameAudio", "CutSceneAudio",
                                                               "SFX", "Notifications"};
// Passed to both pausing and unpausing; StopLevelAudio unpauses without it, since it has already
// stopped the sounds.
constexpr float kPauseFadeSeconds = 1;
}  // namespace

// SpawnPlayer is overloaded, so its operation needs the cast to pick the version without
// arguments; the bare member address would be ambiguous.
void LevelManager::Describe(engine::Type<LevelManager>& type) {
  type.Field("levelState", &LevelManager::levelState, "the current level state")
      .Field("currentSectionNumber", &LevelManager::currentSectionNumber,
             "the last activated level section")
      .Field("currentSectionName", &LevelManager::currentSectionName)
      .Field("enablePausingFromStart", &LevelManager::enablePausingFromStart,
             "StartLevel starts the pause service")
      .Field("NameOfLevel", &LevelManager::NameOfLevel, "the level's scene file name")
      .Field("missionText", &LevelManager::missionText, "shown by the HUD")
      .Field("failText", &LevelManager::failText, "shown by the level-failed screen")
      .Field("useStartingPoint", &LevelManager::useStartingPoint,
             "a hand-over under control places the helicopter on the pad")
      .Field("resetPlayerAtStart", &LevelManager::resetPlayerAtStart,
             "StartLevel resets the helicopter")
      .Field("startMode", &LevelManager::startMode, "get-ready screen or straight into play")
      .Field("playerSpawnState", &LevelManager::playerSpawnState,
             "how a pad brings the helicopter in")
      .Field("setCheckPointAtCompletion", &LevelManager::setCheckPointAtCompletion)
      .Field("playableArea", &LevelManager::playableArea, "the level's playable area")
      .Field("editorInLevelStartIsReplay", &LevelManager::editorInLevelStartIsReplay,
             "a replay, for a level opened in an editor; the game has none")
      .Field("editorInLevelStartCheckpointIndex", &LevelManager::editorInLevelStartCheckpointIndex,
             "its checkpoint, for a level opened in an editor")
      .Field("levelStateFSM", &LevelManager::levelStateFSM, "the level state machine")
      .Field("playerSpawnPointTransform", &LevelManager::playerSpawnPointTransform,
             "the start pad; found by name when empty")
      .Operation("StartLevel", &LevelManager::StartLevel)
      .Operation("PauseLevel", &LevelManager::PauseLevel)
      .Operation("ResumeLevel", &LevelManager::ResumeLevel)
      .Operation("RestartLevel", &LevelManager::RestartLevel)
      .Operation("LevelFailed", &LevelManager::LevelFailed)
      .Operation("LevelCompleted", &LevelManager::LevelCompleted)
      .Operation("EnablePausing", &LevelManager::EnablePausing)
      .Operation("FakeComplete", &LevelManager::FakeComplete)
      .Operation("LevelEnded", &LevelManager::LevelEnded)
      .Operation("SetAllowPauseOverride", &LevelManager::SetAllowPauseOverride)
      .Operation("FindSpawnPointsInLevel", &LevelManager::FindSpawnPointsInLevel)
      .Operation("FindPlayerSpawnPoint", &LevelManager::FindPlayerSpawnPoint)
      .Operation("SpawnPlayer", static_cast<void (LevelManager::*)()>(&LevelManager::SpawnPlayer));
}
REGISTER_COMPONENT(LevelManager, SubsystemBehaviour);

// OnCreate registers the first manager it runs for, so a manager placed in the level is returned
// here and a new object is made only while the reference is empty.
LevelManager& LevelManager::Instance() {
  if (!instance)
    instance = &engine::World::Get().CreateObject("LevelManager").AddComponent<LevelManager>();
  return *instance;
}

void LevelManager::OnCreate() {
  if (!instance) instance = this;
  // The type needs its namespace here because inside the class the plain name LevelStats means the
  // member being assigned.
  LevelStats = GetComponent<game::LevelStats>();
  engine::World& world = engine::World::Get();
  // Stand-ins that a level needs only while the main scene is absent.
  if (world.Find("GameSystems"))
    if (engine::SceneObject* placeholders = world.Find("Placeholders")) placeholders->Destroy();
}

void LevelManager::OnEnable() {
  LevelSectionScript::OnSectionActivated.Add(this, &LevelManager::OnSectionActivated);
  // This subscription is what keeps levelState in step with the machine; without it the guards in
  // StartLevel, PauseLevel and the others would go on reading an old value. OnDisable removes both
  // handlers again.
  if (levelStateFSM) levelStateFSM->OnStateChanged.Add(this, &LevelManager::OnStateChanged);
}

void LevelManager::OnQuit() { instance = {}; }

void LevelManager::OnDisable() {
  LevelSectionScript::OnSectionActivated.Remove(this, &LevelManager::OnSectionActivated);
  if (levelStateFSM) levelStateFSM->OnStateChanged.Remove(this, &LevelManager::OnStateChanged);
  // The level is going (quit or restart, often from the pause screen): what it left paused,
  // playing or on screen must not carry over into the menus or the next level.
  StopLevelAudio();
  if (ScreenManager* screens = LevelScreenManager())
    if (InGameScreenObject* ingame = screens->ingameScreen.TryGet()) ingame->Reset();
}

void LevelManager::Start() {
  // Set ahead of the machine check, so the manager reports ready even when there is no state
  // machine and the rest of the start is given up.
  SetIsReady(true);
  if (!levelStateFSM) {
    engine::log::Error("{}(LevelManager): no level state machine", object().name());
    return;
  }
  // Done before "Initialize" is requested, so the states of the level find the mission's waves
  // already initialised.
  InitializeWaves();
  levelStateFSM->ChangeState(std::string("Initialize"));
  // The level's opening script un-mutes it once there is something to hear.
  if (engine::Audio::Exists() && engine::Audio::Get().HasCategory("IngameAudio"))
    engine::Audio::Get().Mute("IngameAudio", 0);
}

void LevelManager::InitializeWaves() {
  MissionManager* missions = LevelSystems::MissionManager();
  if (!missions) return;
  for (AIAttackWaveBaseClass* wave :
       missions->object().GetComponentsInChildren<AIAttackWaveBaseClass>(true))
    wave->InitializeWave();
}

// State names are compared exactly, and their spelling differs from the enum's: the state is
// "InGame", the value is Ingame. The event is raised for unmapped names as well, so listeners can
// get the same value twice in a row; an authored state entered from "InGame", for instance,
// announces Ingame again.
void LevelManager::OnStateChanged(const std::string& newStateName) {
  if (newStateName == "Setup")
    levelState = LevelState::Setup;
  else if (newStateName == "InGame")
    levelState = LevelState::Ingame;
  else if (newStateName == "Paused")
    levelState = LevelState::Paused;
  else if (newStateName == "Failed")
    levelState = LevelState::Failed;
  else if (newStateName == "Completed")
    levelState = LevelState::Completed;
  // Other names ("Initialize", "LevelReady", authored states) keep the value, which the setup
  // routine has already written for "LevelReady".
  OnLevelStateChanged.Raise(levelState);
}

// Only requests the state. levelState is not written here but in OnStateChanged, once the machine
// reports the change; with no machine, the request is dropped and levelState stays as it is.
void LevelManager::ChangeLevelState(const std::string& stateName) {
  if (levelStateFSM) levelStateFSM->ChangeState(stateName);
}

void LevelManager::StartLevel() {
  // A second start (the loading screen and the level-loaded state both ask) would enter
  // "InGame" again from wherever play has got to.
  if (levelState != LevelState::LevelReady) return;
  if (enablePausingFromStart) EnablePausing();
  GameManager* game = GameSystems::GameManager();
  // Needs both managers, as the level index comes from the game; a level opened without the main
  // scene starts without recording progress.
  if (PlayerManager* players = GameSystems::PlayerManager(); players && game)
    players->UpdateWithLevelHasBeenPlayed(game->currentLevelIndex);
  engine::log::Info("{}(LevelManager): StartLevel(); ", object().name());
  const LevelDefinition* level = game ? game->GetCurrentLevelDefinition() : nullptr;
  if (level && DependencyLocator::Has<IQLAnalytics>())
    if (IQLAnalytics* analytics = DependencyLocator::Get<IQLAnalytics>())
      analytics->ReportLevelStarted(level->name);
  // The state is requested before the two events go out, and the helicopter's reset is raised
  // before the start event, so listeners to the start come after those of the reset.
  ChangeLevelState("InGame");
  if (resetPlayerAtStart) OnResetPlayerVehicle.Raise();
  OnStartLevelEvent.Raise();
}

void LevelManager::EnablePausing() {
  if (PauseController* pause = PauseController::instance.TryGet()) pause->StartService();
}

// The override is a veto and is tested first: while it is set the answer is false, whatever
// PauseController would say. Once cleared, the pause service decides alone.
bool LevelManager::AllowPause() const {
  return !m_allowPauseOverride && PauseController::AllowPause();
}

bool LevelManager::InLevelLoadedGameState() {
  // A level opened on its own, without the main scene, has no game to be loaded in.
  GameManager* game = GameSystems::GameManager();
  return !game || game->gameState == GameManager::GameState::LevelLoaded;
}

// Takes the screen type as an int because the header does not declare ScreenManager, whose nested
// enum it would need; callers cast to int and the cast here turns it back. With no screen manager
// the answer is true, so a level opened on its own can still pause and resume.
bool LevelManager::CurrentScreenIs(int screenType) {
  ScreenManager* screens = LevelScreenManager();
  return !screens ||
         screens->currentScreenType == static_cast<ScreenManager::ScreenTypes>(screenType);
}

bool LevelManager::ScreenChangeRefused() {
  ScreenManager* screens = LevelScreenManager();
  return screens && !screens->ScreenChangeAllowed();
}

namespace {

// A question on the screen takes this tick's cancel press as its way back: Escape is also the
// pause key of the keyboard schemes, and one press does one thing. A focus that merely sits on
// a widget does not keep the pause button or the lost-controller wait from pausing.
bool AQuestionTakesThisCancel() {
  return engine::UiEventSystem::Exists() && engine::UiEventSystem::Get().cancelTakenThisTick();
}

// A question over the pause menu (leave the mission?) answered this tick's cancel press with its
// way back: the press closes the question, and the pause stays.
bool AWayBackTookThisCancel() {
  return engine::UiEventSystem::Exists() && engine::UiEventSystem::Get().cancelAnsweredThisTick();
}

}  // namespace

// Every condition is checked before anything changes, so a refused pause leaves state, time,
// screen and audio untouched. For example, with the level Ingame but another screen than the
// in-game one showing, the call returns before "Paused" is requested.
void LevelManager::PauseLevel() {
  if (levelState != LevelState::Ingame || m_allowPauseOverride) return;
  if (!InLevelLoadedGameState() ||
      !CurrentScreenIs(static_cast<int>(ScreenManager::ScreenTypes::Ingame)) ||
      ScreenChangeRefused() || AQuestionTakesThisCancel())
    return;
  ChangeLevelState("Paused");
  engine::Time::SetTimeScale(0);
  if (ScreenManager* screens = LevelScreenManager())
    screens->ChangeScreen(ScreenManager::ScreenTypes::Pause, false);
  SetLevelAudioPaused(true);
}

// Mirrors PauseLevel's checks with the pause screen as the expected one, and again refuses before
// the first change. A cancel press that just closed a question over the pause menu is turned away
// here, so it does not also end the pause.
void LevelManager::ResumeLevel() {
  if (levelState != LevelState::Paused) return;
  if (!InLevelLoadedGameState() ||
      !CurrentScreenIs(static_cast<int>(ScreenManager::ScreenTypes::Pause)) ||
      ScreenChangeRefused() || AWayBackTookThisCancel())
    return;
  ChangeLevelState("InGame");
  SetLevelAudioPaused(false);
  if (ScreenManager* screens = LevelScreenManager())
    screens->ChangeScreen(ScreenManager::ScreenTypes::Ingame, false);
}

void LevelManager::RestartLevel() {
  GameManager* game = GameSystems::GameManager();
  // Unlike InLevelLoadedGameState, a missing game manager refuses here, because StartNewGame has
  // to be called on it.
  if (!game || game->gameState != GameManager::GameState::LevelLoaded) return;
  if (levelState != LevelState::Paused) return;
  game->StartNewGame();
}

void LevelManager::SetLevelAudioPaused(bool paused) {
  if (!engine::Audio::Exists()) return;
  engine::Audio& audio = engine::Audio::Get();
  for (std::string_view category : kPausedCategories) {
    // Categories the audio system does not have are passed over, so a level may lack some of the
    // four and the others are still handled.
    if (!audio.HasCategory(category)) continue;
    if (paused)
      audio.Pause(category, kPauseFadeSeconds);
    else
      audio.Unpause(category, kPauseFadeSeconds);
  }
}

void LevelManager::StopLevelAudio() {
  if (!engine::Audio::Exists()) return;
  engine::Audio& audio = engine::Audio::Get();
  for (std::string_view category : kPausedCategories) {
    if (!audio.HasCategory(category)) continue;
    // Stopped first and unpaused second: the other way round, held sounds could be heard again for
    // a moment. The unpause is still needed, or a category left paused by the pause screen would
    // hold back what the menus or the next level play in it.
    audio.StopCategory(category);
    audio.Unpause(category);
  }
}

// The Ingame guard makes the end of a level count once: after "Failed" is reported, a further call
// to this method or to LevelCompleted returns early, so levelPlayTime is not added to the total
// twice.
void LevelManager::LevelFailed() {
  if (levelState != LevelState::Ingame || !InLevelLoadedGameState()) return;
  ChangeLevelState("Failed");
  if (PlayerManager* players = GameSystems::PlayerManager(); players && LevelStats)
    players->UpdateTotalPlayTime(LevelStats->levelPlayTime);
}

void LevelManager::LevelCompleted() {
  if (levelState != LevelState::Ingame || !InLevelLoadedGameState()) return;
  // The checkpoint is set before "Completed" is requested, so it is already in place when that
  // state is entered and announced.
  if (setCheckPointAtCompletion)
    if (GameManager* game = GameSystems::GameManager()) game->SetCheckpoint();
  ChangeLevelState("Completed");
  if (PlayerManager* players = GameSystems::PlayerManager(); players && LevelStats)
    players->UpdateTotalPlayTime(LevelStats->levelPlayTime);
}

void LevelManager::FakeComplete() {
  // Objectives are completed first, so the mission is ended with them already done.
  if (PlayerObjectivesManager* objectives = LevelSystems::PlayerObjectivesManager())
    objectives->FakeCompleteObjectives();
  if (MissionManager* missions = LevelSystems::MissionManager()) missions->EndMission();
}

void LevelManager::LevelEnded() {
  if (LevelStats) LevelStats->FetchPlayerObjectiveRecords();
  if (ScoringSystem* scoring = GameSystems::ScoringSystem()) scoring->SummarizeLevelScore();
}

// Gathers pads from the level objects hierarchy first and from the manager's own children after
// them. As the first pad keeps an id, a hierarchy pad wins over one under the manager with the
// same id; the later one is logged and left out of the map.
void LevelManager::FindSpawnPointsInLevel() {
  std::vector<PlayerSpawnPoint*> pads;
  if (LevelObjectsHierarchy* hierarchy = LevelSystems::LevelObjectsHierarchy())
    pads = hierarchy->object().GetComponentsInChildren<PlayerSpawnPoint>(true);
  for (PlayerSpawnPoint* own : object().GetComponentsInChildren<PlayerSpawnPoint>(true))
    pads.push_back(own);
  for (PlayerSpawnPoint* pad : pads) {
    // This also matches pads stored by an earlier call, so searching again adds only new ids and
    // warns about the rest. FindPlayerSpawnPoint therefore searches only while the map is empty.
    if (m_spawnPoints.contains(pad->spawnPointID)) {
      engine::log::Warning("LevelManager SpawpointID already used: {}",
                           engine::EnumName(pad->spawnPointID));
      continue;
    }
    m_spawnPoints[pad->spawnPointID] = pad;
  }
}

// Fills the id map if needed, then looks for the start pad by its fixed object name, independently
// of that map. Success sets both the start pad and the pad in use, replacing one that a section
// had chosen; failure logs an error and leaves both as they were.
void LevelManager::FindPlayerSpawnPoint() {
  if (m_spawnPoints.empty()) FindSpawnPointsInLevel();
  engine::SceneObject* pad = engine::World::Get().Find("PlayerSpawnPoint");
  if (!pad) {
    engine::log::Error("{}(LevelManager): FindPlayerStartingPoint(): Cant find StartPosition",
                       object().name());
    return;
  }
  playerSpawnPointTransform = pad;
  currentSpawnPointTransform = pad;
}

// An empty start pad triggers the search, but the spawn goes through the pad in use. After a
// section has been activated with its own pad, the helicopter comes in there and not at the start.
// An object without a PlayerSpawnPoint component spawns nothing.
void LevelManager::SpawnPlayer() {
  if (!playerSpawnPointTransform) FindPlayerSpawnPoint();
  engine::SceneObject* node = currentSpawnPointTransform.TryGet();
  if (PlayerSpawnPoint* pad = node ? node->GetComponent<PlayerSpawnPoint>() : nullptr)
    pad->SpawnPlayer();
}

void LevelManager::SpawnPlayer(ResourceKeys::SpawnpointID spawnpointId) {
  if (!playerSpawnPointTransform) FindPlayerSpawnPoint();
  auto found = m_spawnPoints.find(spawnpointId);
  if (found == m_spawnPoints.end() || !found->second) return;
  // The chosen pad becomes the one in use, so a later SpawnPlayer without arguments goes through
  // it too. An unknown id returns above and changes nothing here.
  currentSpawnPointTransform = &found->second->object();
  found->second->SpawnPlayer();
}

// Searches the whole world by object name instead of the id map, and leaves
// currentSpawnPointTransform alone, so a later plain SpawnPlayer still uses the previous pad.
void LevelManager::SpawnPlayer(const std::string& spawnPointName) {
  engine::SceneObject* node = engine::World::Get().Find(spawnPointName);
  PlayerSpawnPoint* pad = node ? node->GetComponent<PlayerSpawnPoint>() : nullptr;
  if (!pad) {
    engine::log::Error("LevelManager can't SpawnPlayer through spawnpoint: {} as it can't be found",
                       spawnPointName);
    return;
  }
  pad->SpawnPlayer();
}

// Makes the section's pad the one in use while playerSpawnPointTransform keeps the start pad. Name
// and pad arrive by value, so they can be moved into the members.
void LevelManager::OnSectionActivated(int sectionNumber, std::string sectionName,
                                      engine::Ref<engine::SceneObject> sectionSpawnpoint) {
  currentSectionName = std::move(sectionName);
  currentSpawnPointTransform = std::move(sectionSpawnpoint);
  currentSectionNumber = sectionNumber;
}

void LevelManager::ReSpawnPlayer() {
  OnCleanUpLevel.Raise();
  OnResetPlayerVehicle.Raise();
  if (engine::SceneObject* node = currentSpawnPointTransform.TryGet())
    OnSpawnPlayerVehicle.Raise(node->position(), node->localRotation());
  SpawnPlayer();
}

}  // namespace game
