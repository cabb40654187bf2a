#pragma once

// A player objective groups one or more objective targets and turns their life cycle into its
// own: it starts, picks the target that the player works on, follows its targets as they go in
// progress, complete, abort or fail, keeps a progress value every frame, and ends completed,
// aborted or failed. At the end of the mission it is evaluated into a success and a quality and
// turned into a record. Objective kinds derive from it and replace its virtual steps; a kind
// that has its own per-frame step replaces the progress step below.
//
// An objective or target left with nothing to count rates 1 (0 once failed), never 0 / 0.
//
// | operation (by name) | effect                                          |
// |---------------------|-------------------------------------------------|
// | StartObjective      | starts a NotStarted objective                   |
// | AbortObjective      | aborts it from outside                          |
// | ResetObjective      | back to NotStarted, nothing else                |
// | FakeComplete        | development shortcut: counts as done, quality 1 |

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/triggers/objective_state.h"
#include "game/objectives/objectives/player_objective_record.h"
#include "game/objectives/objectives/player_objective_settings.h"

namespace game {

class CargoShip;
class PlayerObjectiveTarget;

class PlayerObjective : public engine::Component {
 public:
  using Targets = std::vector<engine::Ref<PlayerObjectiveTarget>>;

  Targets objectiveTargets;
  ObjectiveState state = ObjectiveState::NotStarted;
  ObjectiveState previousEndState = ObjectiveState::NotStarted;  ///< How the last attempt ended.
  bool evaluated = false;
  bool m_success = false;
  float m_executionQuality = 0;  ///< 0..1.
  float m_progress = 0;          ///< 0..1, recomputed every frame.
  int m_currentPriority = 0;
  engine::Ref<PlayerObjectiveTarget> currentObjectiveTarget;
  engine::Ref<PlayerObjectiveTarget> previousObjectiveTarget;
  int numberOfCompletions = 0;
  int numberOfAttempts = 0;
  PlayerObjectiveSettings settings;
  engine::Ref<engine::SceneObject>
      failCutscene;  ///< Template played when this one fails the level.
  Targets remainingObjectiveTargets;
  Targets objectiveTargetsInProgress;
  Targets objectiveTargetsCompleted;
  Targets objectiveTargetsFailed;
  PlayerObjectiveRecord m_record;
  engine::Ref<CargoShip> cargoShip;  ///< Set by the cargo-ship binding.
  bool m_fake = false;
  bool m_completionOverride = false;
  float m_executionQualityOverrideValue = 0;

  engine::Event<int> OnPlayerObjectivePriorityChanged;

  static inline engine::Event<PlayerObjective*> OnPlayerObjectiveInProgress;
  /// Declared for listeners; nothing raises it.
  static inline engine::Event<PlayerObjective*> OnPlayerObjectiveInProgressUpdate;
  static inline engine::Event<PlayerObjective*> OnPlayerObjectiveComplete;
  static inline engine::Event<PlayerObjective*> OnPlayerObjectiveAborted;
  static inline engine::Event<PlayerObjective*> OnPlayerObjectiveFailed;
  static inline engine::Event<PlayerObjective*> OnPlayerObjectiveTargetChanged;

  bool Success() const { return m_fake || m_success; }
  void SetSuccess(bool value) { m_success = value; }
  float ExecutionQuality() const { return m_fake ? 1.0f : m_executionQuality; }
  void SetExecutionQuality(float value) { m_executionQuality = value; }
  /// A completion forced from outside (a level script that counts a lesson as done, or a retry
  /// that starts past it) is a whole share, whatever its targets counted, until it fails.
  float Progress() const {
    return m_fake || (m_completionOverride && state != ObjectiveState::Failed) ? 1.0f : m_progress;
  }
  int CurrentPriority() const { return m_currentPriority; }
  void SetCurrentPriority(int value);
  bool FakeCompletion() const { return m_fake; }
  virtual bool IsCritical() const { return false; }

  void StartObjective();
  void AddNewObjectiveTarget(const Targets& newObjectiveTargets);
  void RemoveExistingObjectiveTargets(const Targets& objectiveTargetsToRemove);
  void AbortObjective();
  void ResetObjective() { state = ObjectiveState::NotStarted; }
  virtual void FakeComplete();
  void CompleteObjectiveOverride(float executionQuality, bool silent);
  void UpdateObjectiveProgress();
  PlayerObjectiveTarget* FindTargetWithHighestPriority() const;
  bool CheckIfObjectiveHasHighestPriority(const PlayerObjectiveTarget* target) const;
  void DebugLog() const;

  // End of the mission.
  void EvaluateOutcome();
  bool CheckIfMasterObjectiveTargetsState(ObjectiveState targetState) const;
  int GetObjectiveDependcyDepth() const;
  PlayerObjectiveRecord GenerateObjectiveRecord();

  static void Describe(engine::Type<PlayerObjective>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Binds the objective to its cargo ship, which the convoy mission holds by then.
  virtual void InitializeCargoShipObjective();
  virtual void CustomInitialization() {}
  virtual void UpdateCustomScoreRating() {}
  virtual void UpdateProgressBasedOnCustomOverride() {}

  /// The objective's own progress step; kinds with a frame step of their own call it or not.
  void UpdateProgress();
  void ObjectiveCompleted();
  void ObjectiveAborted();
  void ObjectiveFailed();

 private:
  void SignUpForEvents(PlayerObjectiveTarget& target);
  void SignOffFromEvents(PlayerObjectiveTarget& target);
  void SortIntoLists(PlayerObjectiveTarget& target);
  void TakeUpTargets();
  CargoShip* ConvoyShip() const;
  void ObjectiveTargetInProgress(PlayerObjectiveTarget* target);
  void ObjectiveTargetCompleted(PlayerObjectiveTarget* target);
  void ObjectiveTargetAborted(PlayerObjectiveTarget* target);
  void ObjectiveTargetFailed(PlayerObjectiveTarget* target);
  void OnObjectiveTargetPriorityChanged(PlayerObjectiveTarget* target);
  void AfterTargetEnded();
  void UpdateIndependent();
  void UpdateSequence();
  void UpdateInProgressStateForHighestPriority();
  void RaiseTargetChanged(bool logWhenUnheard);
  bool AnyTargetInProgress() const;
  engine::Routine DelayedTargetSwitch();
  engine::Routine WaitForPlayerVehicle();
  engine::Routine WaitForCargoShip();
  engine::Routine GetLocalizedName();
};

}  // namespace game
