#pragma once

// The level's registry of player objectives, on the mission manager's object. When the level
// initialises it collects every objective below it and notes the mandatory ones; during play it
// keeps the objectives in progress ordered by priority (the smallest value is the current
// objective) and tells the HUD when the current objective or its current target changes, and the
// mission when a mission-critical objective fails for the first time. At the end of the mission
// it evaluates every objective in master-dependency order and gathers their records.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "game/level/flow/level_manager.h"
#include "game/objectives/objectives/player_objective_record.h"

namespace game {

class PlayerObjective;
class PlayerObjectiveTarget;

class PlayerObjectivesManager : public engine::Component {
 public:
  using Objectives = std::vector<engine::Ref<PlayerObjective>>;

  Objectives mandatoryObjectives;
  Objectives allObjectives;
  Objectives playerObjectivesInProgress;  ///< Sorted by current priority.
  Objectives playerObjectivesCompleted;   ///< Once per completion.
  Objectives playerObjectivesFailed;
  engine::Ref<PlayerObjectiveTarget> primaryObjectiveTarget;
  Objectives sortedByMasterDependency;

  /// (new objective, previous objective); either may be null.
  static inline engine::Event<PlayerObjective*, PlayerObjective*> OnPlayerObjectiveChanged;
  /// (new target, previous target); either may be null.
  static inline engine::Event<PlayerObjectiveTarget*, PlayerObjectiveTarget*>
      OnTargetOnPlayerObjectiveHasChanged;
  static inline engine::Event<> OnMissionCriticalObjectiveFailed;

  PlayerObjective* CurrentObjective() const;
  PlayerObjectiveTarget* CurrentPlayerObjectiveTarget() const;
  bool allObjectivesEvaluated() const;

  /// Fills the lists from the objectives below this object; the level's `Initialize` does it.
  void CollectObjectives();
  void EvaluateObjectiveOutcomes();
  /// At a level's end: evaluates the objectives when the mission's own end did not, as when a
  /// script of the level failed it directly, so that no record of a completed objective reads
  /// as failed.
  void EvaluateObjectiveOutcomesIfNotYetEvaluated();
  bool CheckIfAllMandatoryObjectivesAreSuccessfullyCompleted() const;
  std::vector<PlayerObjectiveRecord> GatherObjectiveRecords() const;
  PlayerObjective* GetFailedMissionCriticalObjective() const {
    return _cachedFailedMissionCriticalObjective.TryGet();
  }
  void FakeCompleteObjectives();

  static void Describe(engine::Type<PlayerObjectivesManager>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLevelStateChanged(LevelState state);
  void ObjectiveInProgress(PlayerObjective* objective);
  void ObjectiveInProgressUpdate(PlayerObjective*) {}
  void ObjectiveCompleted(PlayerObjective* objective);
  void ObjectiveAborted(PlayerObjective* objective);
  void ObjectiveFailed(PlayerObjective* objective);
  void ObjectiveTargetChanged(PlayerObjective* objective);
  void ObjectivePriorityChanged(int newPriority);
  void Sort();
  void UpdateObjectives();
  void RemoveFromInProgress(PlayerObjective* objective);

  engine::Ref<PlayerObjective> _previousPlayerObjective;
  engine::Ref<PlayerObjective> _cachedFailedMissionCriticalObjective;
};

}  // namespace game
