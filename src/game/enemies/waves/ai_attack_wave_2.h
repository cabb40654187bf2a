#pragma once

// The older self-contained attack wave: one formation template, a number of formations to send,
// a pacing rule and one list of targets. Unlike the other waves it fails the level once the
// pirates have completed every one of its targets. It completes when every formation has been
// sent and, unless it only waits for that, when every unit is gone.
//
//   NotStarted -> InProgress -> Completed | Failed

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/enemies/waves/wave_intro_camera.h"

namespace game {

class AIObjectiveTarget;
class AIUnit;
class FixPositionedFollowCameraRig;
class Formation;
class Mission;

enum class AttackWave2ObjectiveSource {
  PlayerIsObjective = 0,
  UseMissionManager = 1,
  ManualConfiguration = 2
};
ENUM_NAMES(AttackWave2ObjectiveSource, PlayerIsObjective, UseMissionManager, ManualConfiguration);
enum class AttackWave2State { NotStarted = 0, InProgress = 1, Completed = 2, Failed = 3 };
ENUM_NAMES(AttackWave2State, NotStarted, InProgress, Completed, Failed);
enum class AttackWave2SpawnMode { MaintainMaxNumber = 0, MaintainMinNumber = 1, FixedInterval = 2 };
ENUM_NAMES(AttackWave2SpawnMode, MaintainMaxNumber, MaintainMinNumber, FixedInterval);
enum class AttackWave2AttackType {
  AttackPlayer = 0,
  Boarding = 1,
  CargoLift = 2,
  RandomAttack = 3
};
ENUM_NAMES(AttackWave2AttackType, AttackPlayer, Boarding, CargoLift, RandomAttack);
enum class AttackWave2CompletionCondition { SpawnedUnitsDestroyed = 0, AllUnitsSpawned = 1 };
ENUM_NAMES(AttackWave2CompletionCondition, SpawnedUnitsDestroyed, AllUnitsSpawned);

class AIAttackWave2 : public engine::Component {
 public:
  using ObjectiveSource = AttackWave2ObjectiveSource;
  using State = AttackWave2State;
  using SpawnMode = AttackWave2SpawnMode;
  using AttackType = AttackWave2AttackType;
  using CompletionCondition = AttackWave2CompletionCondition;
  using TargetList = std::vector<engine::Ref<AIObjectiveTarget>>;

  bool debug = false;
  bool justDisableOnFinish = false;  ///< On completion or failure only deactivate the wave.
  ObjectiveSource objectiveSource = ObjectiveSource::PlayerIsObjective;
  State state = State::NotStarted;
  SpawnMode spawnMode = SpawnMode::MaintainMaxNumber;
  AttackType attackType = AttackType::AttackPlayer;
  CompletionCondition completionCondition = CompletionCondition::SpawnedUnitsDestroyed;
  bool procedurallyGenerated = false;  ///< Numbers from the table by level and difficulty.
  int localDifficulty = 1;             ///< 1 to 3.
  int numberOfFormationsToSpawn = 10;  ///< Formations still to send.
  int maxNumberSimultaneousAIUnits = 5;
  int minNumberSimultaneousAIUnits = 1;
  float spawnInterval = 5;  ///< Game seconds.
  TargetList _objectivesTargets;
  std::vector<engine::Ref<engine::SceneObject>> spawnPoints;
  engine::Ref<engine::SceneObject> formationPrefab;  ///< Template.
  engine::Ref<FixPositionedFollowCameraRig> introCam;
  bool introCamOnFirstSpawn = false;
  bool allObjectivesComplete = false;
  bool allAIUnitsDestroyed = false;

  void AddRemoteSpawnedUnit(AIUnit* newUnit);
  void SpawnWave();
  void SpawnFormation(engine::SceneObject* formationGameObjectType,
                      engine::SceneObject* spawnPoint);
  AIUnit* SpawnUnit(engine::SceneObject* unitType, engine::SceneObject* spawnPoint,
                    glm::vec3 position, glm::quat rotation);
  bool AssignAIMission(AIUnit* aiUnit);
  /// False when the leader found no target, so that nobody was sent anywhere.
  bool AssignAIMissionToFormation(Formation* formation);
  void ReAssign(AIUnit* aiUnit);
  void ConfigureSpawnAttributes(int levelIndex);
  void DestroyAttackWave() {}

  int numberOfSpawnedFormations() const { return _numberOfSpawnedFormations; }
  const std::vector<engine::Ref<AIUnit>>& activeAIUnits() const { return _activeAIUnits; }

  static void Describe(engine::Type<AIAttackWave2>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void CollectObjectives();
  void CheckObjectives();
  void InProgressStep();
  void Subscribe(AIUnit& unit);
  void OnAIUnitDestroyed(AIUnit* sender);
  void OnMissionCompleted(AIUnit* sender);
  void OnMissionAborted(AIUnit* sender);
  void OnBackInBase(AIUnit* sender);
  void SendHomeOrReAssign(AIUnit* unit);
  engine::Routine SpawnIntervalTimer(float time);

  int _numberOfSpawnedFormations = 0;
  bool _readyToSpawn = true;
  engine::Ref<AIUnit> _lastSpawnedAIUnit;
  int _lastSpawpointNumber = 0;
  std::vector<engine::Ref<AIUnit>> _activeAIUnits;
  TargetList _remainingObjectiveTargets;
  engine::Ref<game::Mission> _mission;
  WaveIntroCamera _introCamera;
};

}  // namespace game
