#pragma once

// Paces one wave of pirate attack in a level. A wave collects the targets its units may pursue,
// spawns formations of units from pooled templates, gives each new formation a target, counts its
// active units and the spawn tickets it has used, decides after every unit outcome whether the
// unit is reassigned, despawned or sent home, and ends as completed. The concrete waves say where
// targets come from and what a spawn creates.
//
//   NotStarted -> InProgress (enabled) -> Completed;   Failed only when set from outside
//
// | operation (by name) | effect                                             |
// |---------------------|----------------------------------------------------|
// | InitializeWave      | once, before the level starts                      |
// | Spawn               | one spawn now (the spawn command calls it)         |

#include <vector>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/enemies/waves/wave_intro_camera.h"
#include "game/level/objects/i_level_object_pool_requirements.h"
#include "game/level/objects/spawn_object_data.h"
#include "game/level/objects/spawner_base_class.h"

namespace game {

class AIObjectiveTarget;
class AIUnit;
class Formation;
class FixPositionedFollowCameraRig;
class Mission;

enum class AttackWaveState { NotStarted = 0, InProgress = 1, Completed = 2, Failed = 3 };
ENUM_NAMES(AttackWaveState, NotStarted, InProgress, Completed, Failed);

enum class CompletionCondition {
  SpawnedUnitsDestroyed = 0,
  AllUnitsSpawned = 1,
  NoActiveUnitsRemaining = 2,
};
ENUM_NAMES(CompletionCondition, SpawnedUnitsDestroyed, AllUnitsSpawned, NoActiveUnitsRemaining);

enum class UnitObjectiveOutcomeBehaviour { ReAssign = 0, ReSpawn = 1, DeSpawn = 2, DoNothing = 3 };
ENUM_NAMES(UnitObjectiveOutcomeBehaviour, ReAssign, ReSpawn, DeSpawn, DoNothing);

enum class SpawnMode {
  MaintainMaxNumber = 0,
  MaintainMinNumber = 1,
  FixedInterval = 2,
  ExternalTrigger = 3,
  JustSpawnOnEnable = 4,
};
ENUM_NAMES(SpawnMode, MaintainMaxNumber, MaintainMinNumber, FixedInterval, ExternalTrigger,
           JustSpawnOnEnable);

enum class ObjectiveSource {
  PlayerIsObjective = 0,
  UseMissionManager = 1,
  ManualConfiguration = 2
};
ENUM_NAMES(ObjectiveSource, PlayerIsObjective, UseMissionManager, ManualConfiguration);

class AIAttackWaveBaseClass : public SpawnerBaseClass, public ILevelObjectPoolRequirements {
 public:
  using State = AttackWaveState;
  using TargetList = std::vector<engine::Ref<AIObjectiveTarget>>;
  using PointList = std::vector<engine::Ref<engine::SceneObject>>;

  State state = State::NotStarted;
  bool debug = false;
  CompletionCondition completionCondition = CompletionCondition::SpawnedUnitsDestroyed;
  bool overrideInspectorSettingsWithProceduralWaveConfiguration = false;
  bool justDisableOnFinish = false;  ///< On completion or failure only deactivate the wave.
  UnitObjectiveOutcomeBehaviour unitMissionCompletionBehaviour =
      UnitObjectiveOutcomeBehaviour::ReAssign;
  UnitObjectiveOutcomeBehaviour unitBecameIdleBehaviour = UnitObjectiveOutcomeBehaviour::ReAssign;
  /// Only DeSpawn has an effect.
  UnitObjectiveOutcomeBehaviour unitHasReturnedToBaseBehaviour =
      UnitObjectiveOutcomeBehaviour::ReAssign;
  int localDifficulty = 1;  ///< Difficulty column of the procedural configuration, 1 to 3.
  SpawnMode spawnMode = SpawnMode::MaintainMaxNumber;
  int spawnTicketAllocation = 10;  ///< The wave's ticket budget.
  int maxNumberSimultaneousAIUnits = 5;
  int minNumberSimultaneousAIUnits = 1;
  float spawnInterval = 5;  ///< Game seconds.
  ObjectiveSource objectiveSource = ObjectiveSource::PlayerIsObjective;
  TargetList boardingObjectivesTargets;
  TargetList cargoLiftObjectivesTargets;
  TargetList blockShippingLaneObjectiveTargets;
  PointList surfaceSpawnPoints;
  PointList airborneSpawnPoints;
  engine::Ref<engine::SceneObject> homeBase;  ///< Units' base; their spawn point when absent.
  engine::Ref<engine::SceneObject> formationPrefab;    ///< Template; the base never spawns it.
  engine::Ref<FixPositionedFollowCameraRig> introCam;  ///< Shown on the first spawn.
  bool introCamOnFirstSpawn = false;
  bool allBoardingObjectivesComplete = false;
  bool allCargoLiftObjectivesComplete = false;
  bool allAIUnitsDestroyed = false;

  std::vector<SpawnObjectData> LevelObjectPoolRequirements() const override {
    return m_levelObjectPoolRequirements;
  }
  virtual void BindDependencies();
  virtual void ConfigureWaveAttributes() {}
  virtual void InitializeWave() { _initialized = true; }
  virtual void Spawn();
  virtual void InProgressState();
  virtual bool CheckIfAnyObjectiveTargetsRemain();

  void AddRemoteSpawnedUnit(AIUnit* newUnit);
  void SpawnFormation(engine::SceneObject* formationTemplate, engine::SceneObject* spawnPoint);
  engine::SceneObject* SpawnUnit(engine::SceneObject* unitPrefab, engine::SceneObject* spawnPoint,
                                 glm::vec3 spawnOffset);
  bool AssignAIMission(AIUnit* aiUnit);
  void AssignAIMissionToFormation(Formation* formation);
  void ReAssign(AIUnit* aiUnit);
  void ReSpawn(AIUnit* aiUnit);
  void DeSpawn(AIUnit* aiUnit);

  /// What an ended wave does each frame, the older waves' too: a completed one switches off when
  /// `justDisableOnFinish` is set; a failed one as well, or when there is no level manager, and
  /// otherwise fails the level, every frame.
  static void StepEndedWave(engine::Component& wave, bool failed, bool justDisableOnFinish);
  /// An index among `count` targets: the last of two or more is never drawn. Where every target
  /// matters, each gets its own wave.
  static int DrawTargetIndex(int count);

  int numberOfSpawnTicketsUsed() const { return _numberOfSpawnTicketsUsed; }
  const std::vector<engine::Ref<AIUnit>>& activeAIUnits() const { return _activeAIUnits; }

  static void Describe(engine::Type<AIAttackWaveBaseClass>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// The remaining targets of the unit's kind; none for the player attackers.
  TargetList* RemainingTargetsFor(const AIUnit& unit);
  /// Drops targets that are done with, or whose object has gone, so that no unit is sent there.
  static void DropObsoleteTargets(TargetList& targets);
  static bool IsObsolete(const AIObjectiveTarget* target);
  void StartSpawnIntervalTimer(float time);
  /// Starts the intro camera on the last spawned unit, when the wave has one.
  void StartIntroCamera(bool lastFrame);

  int _numberOfSpawnTicketsUsed = 0;
  bool _readyToSpawn = true;
  engine::Ref<AIUnit> _lastSpawnedAIUnit;
  int _lastSpawpointNumber = 0;
  std::vector<engine::Ref<AIUnit>> _activeAIUnits;
  TargetList _remainingBoardingObjectiveTargets;
  TargetList _remainingCargoLiftObjectiveTargets;
  TargetList _remainingBlockShippingLaneObjectivesTargets;
  engine::Ref<AIObjectiveTarget> m_playerAsAIObjectiveTarget;
  engine::Ref<game::Mission> _mission;
  bool _initialized = false;
  std::vector<SpawnObjectData> m_levelObjectPoolRequirements;
  WaveIntroCamera _introCamera;

 private:
  void Subscribe(AIUnit& unit);
  void Unsubscribe(AIUnit& unit);
  void InitateSpawnBasedOnSpawnmode();
  void ForgetUnit(AIUnit* unit);
  void OnAIUnitDestroyed(AIUnit* sender);
  void OnMissionCompleted(AIUnit* sender);
  void OnUnitEnteredIdle(AIUnit* sender);
  void OnMissionAborted(AIUnit* sender);
  void OnBackInBase(AIUnit* sender);
  void ApplyOutcome(AIUnit* unit, UnitObjectiveOutcomeBehaviour behaviour);
  void OnAIObjectiveTargetCompleted(AIObjectiveTarget* target);
  void OnAIObjectiveTargetFailed(AIObjectiveTarget* target);
  engine::Routine CR_SpawnIntervalTimer(float time);
};

}  // namespace game
