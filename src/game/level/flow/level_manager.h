#pragma once

// The controller of a level's lifecycle, on the level object "LevelManager". It owns the level
// state machine, whose child states are "Initialize", "Setup", "LevelReady", "InGame", "Paused",
// "Failed" and "Completed", keeps the current `LevelState`, and announces every change of that
// machine through `OnLevelStateChanged`, after the entered state's own enable handlers ran:
//
//   Initialize -> Setup -> LevelReady -> Ingame (<-> Paused) -> Failed | Completed
//
// It starts play, pauses and resumes, fails and completes the level, and finds the start pad.
//
// | operation (by name)         | effect                                                   |
// |-----------------------------|----------------------------------------------------------|
// | StartLevel                  | from LevelReady only: into "InGame"                      |
// | PauseLevel, ResumeLevel     | between "InGame" and "Paused", with the pause screen     |
// | RestartLevel                | from the pause screen: the game starts the level anew    |
// | LevelFailed, LevelCompleted | from Ingame only, once                                   |
// | EnablePausing               | starts the pause service                                 |
// | SpawnPlayer                 | through the pad in use (or the one of that id or name)   |

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "game/core/config/resource_keys.h"
#include "game/core/systems/subsystem_behaviour.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

class GameObjectStateMachine;
class LevelStats;
class PlayableArea;
class PlayerSpawnPoint;

enum class LevelState {
  Initialize = 0,
  Setup = 1,
  LevelReady = 2,
  SpawningPlayer = 3,  ///< No state maps to it; the level manager never sets it.
  Ingame = 4,
  Paused = 5,
  Failed = 6,
  Completed = 7,
};
ENUM_NAMES(LevelState, Initialize, Setup, LevelReady, SpawningPlayer, Ingame, Paused, Failed,
           Completed);

enum class LevelCheckpointIndex { Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten };
ENUM_NAMES(LevelCheckpointIndex, Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten);

class LevelManager : public SubsystemBehaviour {
 public:
  enum class StartMode { GetLevelReady = 0, FlyingStart = 1 };

  LevelState levelState = LevelState::Initialize;
  int currentSectionNumber = 0;  ///< The last activated level section; 1 after setup.
  std::string currentSectionName;
  bool m_allowPauseOverride = false;  ///< Set while a level script forbids pausing.
  bool m_isReplay = false;
  LevelCheckpointIndex m_replayCheckpointIndex = LevelCheckpointIndex::Zero;
  // A level opened in an editor would replay from these instead. The game has no editor, so
  // they are kept for the authored values only and `editorInLevelStart` stays false.
  bool editorInLevelStartIsReplay = false;
  LevelCheckpointIndex editorInLevelStartCheckpointIndex = LevelCheckpointIndex::Zero;
  bool editorInLevelStart = false;
  bool enablePausingFromStart = true;
  std::string NameOfLevel = "No Name Set";  ///< The level's scene file name.
  std::string missionText = "Lorem Ipsum";
  std::string failText = "Fail Text";
  bool useStartingPoint = true;
  bool resetPlayerAtStart = true;  ///< StartLevel raises OnResetPlayerVehicle.
  StartMode startMode = StartMode::GetLevelReady;
  /// How a pad brings the helicopter in: `TakeOff` flies the take-off paths,
  /// `UnderPlayerControl` hands it over at once, anything else only resets it where it stands.
  VechicleStateInGameSubstates playerSpawnState = VechicleStateInGameSubstates::Idle;
  bool setCheckPointAtCompletion = false;
  engine::Ref<PlayableArea> playableArea;  ///< The box that holds the level's play.

  engine::Ref<game::LevelStats> LevelStats;  ///< On the manager's own object.
  engine::Ref<GameObjectStateMachine> levelStateFSM;
  engine::Ref<engine::SceneObject> playerSpawnPointTransform;   ///< The start pad.
  engine::Ref<engine::SceneObject> currentSpawnPointTransform;  ///< The pad used now.
  /// The level's pads by id; the first pad found keeps an id.
  std::map<ResourceKeys::SpawnpointID, engine::Ref<PlayerSpawnPoint>> m_spawnPoints;

  /// The manager of the loaded level; one is made on an object of its own when there is none.
  static LevelManager& Instance();

  static inline engine::Event<glm::vec3, glm::quat> OnSpawnPlayerVehicle;
  static inline engine::Event<> OnResetPlayerVehicle;
  static inline engine::Event<> OnStartLevelEvent;
  static inline engine::Event<> OnCleanUpLevel;
  /// Every change of the level machine, with the level state after it.
  static inline engine::Event<LevelState> OnLevelStateChanged;

  void StartLevel();
  void PauseLevel();
  void ResumeLevel();
  void RestartLevel();
  void LevelFailed();
  void LevelCompleted();
  void EnablePausing();
  /// Development only: every objective completed and the mission ended.
  void FakeComplete();
  /// The objective records fetched and the level's score summarised.
  void LevelEnded();
  /// False while a level script forbids pausing, else what the pause service says.
  bool AllowPause() const;
  void SetAllowPauseOverride(bool doNotAllowPause) { m_allowPauseOverride = doNotAllowPause; }
  bool IsReplay() const { return m_isReplay; }
  void SetIsReplay(bool replay) { m_isReplay = replay; }
  LevelCheckpointIndex ReplayCheckpointIndex() const { return m_replayCheckpointIndex; }
  void SetReplayCheckpointIndex(LevelCheckpointIndex index) { m_replayCheckpointIndex = index; }
  void FindSpawnPointsInLevel();
  void FindPlayerSpawnPoint();
  void SpawnPlayer();
  void SpawnPlayer(ResourceKeys::SpawnpointID spawnpointId);
  void SpawnPlayer(const std::string& spawnPointName);

  static void Describe(engine::Type<LevelManager>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnQuit() override;

 private:
  static inline engine::Ref<LevelManager> instance;

  void OnStateChanged(const std::string& newStateName);
  void ChangeLevelState(const std::string& stateName);
  void ReSpawnPlayer();
  void OnSectionActivated(int sectionNumber, std::string sectionName,
                          engine::Ref<engine::SceneObject> sectionSpawnpoint);
  void InitializeWaves();
  /// The pause screen comes and goes with pausing; while the screen manager would refuse that
  /// change, pausing or resuming would leave the game stopped behind the wrong screen.
  static bool ScreenChangeRefused();
  static bool InLevelLoadedGameState();
  static bool CurrentScreenIs(int screenType);
  static void SetLevelAudioPaused(bool paused);
  static void StopLevelAudio();
};
ENUM_NAMES(LevelManager::StartMode, GetLevelReady, FlyingStart);

}  // namespace game
