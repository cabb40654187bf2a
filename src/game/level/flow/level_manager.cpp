#include "game/level/flow/level_manager.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/stats/level_stats.h"

namespace game {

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
      .Field("useStartingPoint", &LevelManager::useStartingPoint)
      .Field("resetPlayerAtStart", &LevelManager::resetPlayerAtStart,
             "StartLevel resets the helicopter")
      .Field("startMode", &LevelManager::startMode, "get-ready screen or straight into play")
      .Field("setCheckPointAtCompletion", &LevelManager::setCheckPointAtCompletion)
      .Field("levelStateFSM", &LevelManager::levelStateFSM, "the level state machine")
      .Field("playerSpawnPointTransform", &LevelManager::playerSpawnPointTransform,
             "the start pad; found by name when empty")
      .Operation("StartLevel", &LevelManager::StartLevel)
      .Operation("PauseLevel", &LevelManager::PauseLevel)
      .Operation("ResumeLevel", &LevelManager::ResumeLevel)
      .Operation("LevelFailed", &LevelManager::LevelFailed)
      .Operation("LevelCompleted", &LevelManager::LevelCompleted)
      .Operation("SetAllowPauseOverride", &LevelManager::SetAllowPauseOverride)
      .Operation("FindPlayerSpawnPoint", &LevelManager::FindPlayerSpawnPoint);
}
REGISTER_COMPONENT(LevelManager, SubsystemBehaviour);

void LevelManager::OnCreate() {
  LevelStats = GetComponent<game::LevelStats>();
  engine::World& world = engine::World::Get();
  // Stand-ins that a level needs only while the main scene is absent.
  if (world.Find("GameSystems"))
    if (engine::SceneObject* placeholders = world.Find("Placeholders")) placeholders->Destroy();
}

void LevelManager::OnEnable() {
  if (levelStateFSM) levelStateFSM->OnStateChanged.Add(this, &LevelManager::OnStateChanged);
}

void LevelManager::OnDisable() {
  if (levelStateFSM) levelStateFSM->OnStateChanged.Remove(this, &LevelManager::OnStateChanged);
}

void LevelManager::Start() {
  SetIsReady(true);
  if (!levelStateFSM) {
    engine::log::Error("{}(LevelManager): no level state machine", object().name());
    return;
  }
  levelStateFSM->ChangeState(std::string("Initialize"));
}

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

void LevelManager::ChangeLevelState(const std::string& stateName) {
  if (levelStateFSM) levelStateFSM->ChangeState(stateName);
}

void LevelManager::StartLevel() {
  // A second start (the loading screen and the level-loaded state both ask) would enter
  // "InGame" again from wherever play has got to.
  if (levelState != LevelState::LevelReady) return;
  engine::log::Info("{}(LevelManager): StartLevel(); ", object().name());
  ChangeLevelState("InGame");
  if (resetPlayerAtStart) OnResetPlayerVehicle.Raise();
  OnStartLevelEvent.Raise();
}

bool LevelManager::AllowPause() const { return !m_allowPauseOverride; }

void LevelManager::PauseLevel() {
  if (levelState != LevelState::Ingame || !AllowPause()) return;
  ChangeLevelState("Paused");
}

void LevelManager::ResumeLevel() {
  if (levelState != LevelState::Paused) return;
  ChangeLevelState("InGame");
}

void LevelManager::LevelFailed() {
  if (levelState != LevelState::Ingame) return;
  ChangeLevelState("Failed");
}

void LevelManager::LevelCompleted() {
  if (levelState != LevelState::Ingame) return;
  ChangeLevelState("Completed");
}

void LevelManager::FindPlayerSpawnPoint() {
  engine::SceneObject* pad = engine::World::Get().Find("PlayerSpawnPoint");
  if (!pad) {
    engine::log::Error("{}(LevelManager): FindPlayerStartingPoint(): Cant find StartPosition",
                       object().name());
    return;
  }
  playerSpawnPointTransform = pad;
  currentSpawnPointTransform = pad;
}

}  // namespace game
