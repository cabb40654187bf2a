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
// | operation (by name) | effect                                               |
// |---------------------|------------------------------------------------------|
// | StartLevel          | from LevelReady only: into "InGame"                  |
// | PauseLevel, ResumeLevel | between "InGame" and "Paused"                    |
// | LevelFailed, LevelCompleted | from Ingame only, once                       |

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class GameObjectStateMachine;
class LevelStats;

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
  bool enablePausingFromStart = true;
  std::string NameOfLevel = "No Name Set";  ///< The level's scene file name.
  std::string missionText = "Lorem Ipsum";
  std::string failText = "Fail Text";
  bool useStartingPoint = true;
  bool resetPlayerAtStart = true;  ///< StartLevel raises OnResetPlayerVehicle.
  StartMode startMode = StartMode::GetLevelReady;
  bool setCheckPointAtCompletion = false;

  engine::Ref<game::LevelStats> LevelStats;  ///< On the manager's own object.
  engine::Ref<GameObjectStateMachine> levelStateFSM;
  engine::Ref<engine::SceneObject> playerSpawnPointTransform;   ///< The start pad.
  engine::Ref<engine::SceneObject> currentSpawnPointTransform;  ///< The pad used now.

  static inline engine::Event<glm::vec3, glm::quat> OnSpawnPlayerVehicle;
  static inline engine::Event<> OnResetPlayerVehicle;
  static inline engine::Event<> OnStartLevelEvent;
  static inline engine::Event<> OnCleanUpLevel;
  /// Every change of the level machine, with the level state after it.
  static inline engine::Event<LevelState> OnLevelStateChanged;

  void StartLevel();
  void PauseLevel();
  void ResumeLevel();
  void LevelFailed();
  void LevelCompleted();
  /// False while a level script forbids pausing.
  bool AllowPause() const;
  void SetAllowPauseOverride(bool doNotAllowPause) { m_allowPauseOverride = doNotAllowPause; }
  bool IsReplay() const { return m_isReplay; }
  void SetIsReplay(bool replay) { m_isReplay = replay; }
  LevelCheckpointIndex ReplayCheckpointIndex() const { return m_replayCheckpointIndex; }
  void SetReplayCheckpointIndex(LevelCheckpointIndex index) { m_replayCheckpointIndex = index; }
  void FindPlayerSpawnPoint();

  static void Describe(engine::Type<LevelManager>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnStateChanged(const std::string& newStateName);
  void ChangeLevelState(const std::string& stateName);
};
ENUM_NAMES(LevelManager::StartMode, GetLevelReady, FlyingStart);

}  // namespace game
