#pragma once

// One thing that the player must do or protect inside a player objective: a ship to escort, an
// area to stay in, a group of objects to destroy. It has its own state, a score rating and a
// progress between 0 and 1. It is started by its objective, by itself on enable, by a trigger or
// by a master target; once in progress it runs up to two watcher routines, chosen by its
// completion type and fail condition, which complete or fail it. Every change is reported
// through per-instance events that its objective and dependent targets listen to.
//
// A result, once reached, stands: a target that has completed or failed cannot be completed
// again, so the abort that follows a failure, or a timer still running, cannot overturn it.
// A failure still overrides a completion, which masters rely on.
//
// | operation (by name)    | effect                                         |
// |------------------------|------------------------------------------------|
// | InProgress             | starts the target without an objective         |
// | Completed / Failed     | completes or fails it                          |
// | Abort                  | aborts a target in progress                    |
// | Reset                  | back to NotStarted, timers refilled, watchers stopped |

#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/text/text_database_data.h"
#include "game/level/triggers/objective_state.h"
#include "game/ui/gui/i_gui_element_object_pool_requirements.h"

namespace engine {
class Collider;
class ModelRenderer;
}  // namespace engine

namespace game {

class PlayerObjective;
class PlayerVehicle;
enum class VehicleState;

class PlayerObjectiveTarget : public engine::Component, public IGUIElementObjectPoolRequirements {
 public:
  enum class MasterObjectiveTargetRelationship {
    ExternalReference = 0,
    FailTrigger = 1,
    CompletionTrigger = 2,
    BothFailAndCompletion = 3,
  };
  enum class CompletionType {
    NoCompletion = 0,
    Timer = 1,
    Points = 2,
    Custom = 3,
    NoChildObjectsRemaining = 4,
    OnDisable = 5,
    NotFailedBeforeMissionEnd = 6,
    NotFailedBeforeContentComplete = 7,
  };
  enum class FailCondition {
    NoFailCondition = 0,
    Custom = 1,
    NoChildObjectsRemaining = 2,
    OnDisable = 3,
    NotCompletedBeforeMissionEnd = 4,
    LevelFailed = 5,
    NotCompletedBeforeContentComplete = 6,
    PlayerDeath = 7,
    Timer = 8,
  };
  enum class ActivationType {
    AlwaysInProgress = 0,
    OnEnable = 1,
    OnTriggerEnter = 2,
    ExternalTrigger = 3,
    OnTriggerExit = 4,
    Master = 5,
  };
  enum class ObjectiveWidgetDisplayMode {
    DontDisplay = 0,
    FirstTime = 1,
    Always = 2,
    Critical = 3,
    FirstTimeAndCritical = 4,
    AlwaysAfterCoolDown = 5,
  };
  enum class BoundCalculation {
    None = 0,
    BoundsValue = 1,
    BoundsMeshRenderer = 2,
    ChildTransforms = 3,
    ChildMeshRenderers = 4,
    ChildMeshRenderersBaked = 5,
    Collider = 6,
  };

  float scoreRating = 0;  ///< 0..1; averaged by the objective's evaluation.
  float progress = 0;     ///< 0..1; 1 on completion.
  ObjectiveState objectiveTargetState = ObjectiveState::NotStarted;
  float currentTime = 0;  ///< Seconds left on the timer watchers.
  int priority = 0;       ///< Lower non-negative first; negative marks the target as done.
  TextDatabaseData localizedDisplayName;
  TextDatabaseData localizedIndicatorText;
  TextDatabaseData localizedHeaderText;
  CompletionType completionType = CompletionType::NoCompletion;
  engine::Ref<PlayerObjectiveTarget> masterObjectiveTarget;
  MasterObjectiveTargetRelationship masterObjectiveTargetRelationship =
      MasterObjectiveTargetRelationship::ExternalReference;
  FailCondition failCondition = FailCondition::NoFailCondition;
  ActivationType activationType = ActivationType::AlwaysInProgress;
  bool abortResets = false;  ///< After an abort, back to NotStarted instead of Aborted.
  bool canBeCompletedMultipleTimes = false;
  float objectiveCompletionTime = 0;  ///< Seconds that every reset puts into `currentTime`.
  ObjectiveWidgetDisplayMode objectiveHeaderDisplayMode = ObjectiveWidgetDisplayMode::DontDisplay;
  float headerTextDisplayTime = 2;      ///< Seconds.
  float headerCoolDownTime = 10;        ///< Seconds.
  float indciatorTextDisplayTime = 2;   ///< Seconds.
  bool useBounds = false;               ///< The HUD's indicators frame the target's bounds.
  float boundsUpdateEveryNthFrame = 0;  ///< Frames between two bounds computations.
  float viewSpacePadding = 0.1f;        ///< Share of the view added around the bounds.
  BoundCalculation boundSource = BoundCalculation::None;
  engine::Bounds boundsValue;  ///< Its extents, centred on the target, for `BoundsValue`.
  engine::Ref<engine::ModelRenderer> boundsMeshRenderer;
  engine::Ref<engine::Collider> boundsCollider;
  std::vector<engine::Ref<engine::ModelRenderer>> childMeshRenderers;
  std::vector<engine::Bounds> m_calculatedBounds;
  int m_lastBoundsUpdateFrame = 0;
  float notificationCoolDown = 0;  ///< Seconds between two start or critical notifications.
  /// UI element templates shown on start, when critical and on completion.
  engine::Ref<engine::SceneObject> onStartNotificationTextPrefab;
  engine::Ref<engine::SceneObject> onCriticalNotificationPrefab;
  engine::Ref<engine::SceneObject> onCompletionNotificationPrefab;
  std::string onStartAudioClip;  ///< Audio item names.
  std::string onCompletedAudioClip;
  /// UI element templates of the HUD's indicators for this target.
  engine::Ref<engine::SceneObject> gameplayEventIndicatorPrefab;
  engine::Ref<engine::SceneObject> levelObjectIndicatorPrefab;
  engine::Ref<engine::SceneObject> onCompletionIndicatorPrefab;

  std::vector<engine::Ref<engine::SceneObject>> children;  ///< Direct children, in order.
  int m_initalTargetSubObjectCount = 0;                    ///< Direct children when enabled.
  bool m_childObjectsRemaining = false;
  int m_previousChildCount = 0;
  bool notificationCoolDownInProgress = false;
  /// The objective that last started this target; none when it started itself.
  engine::Ref<PlayerObjective> m_playerObjective;
  /// The player's vehicle, held while a `PlayerDeath` fail condition listens to it.
  engine::Ref<PlayerVehicle> _playerVehicle;

  engine::Event<PlayerObjectiveTarget*> OnInProgress;
  engine::Event<PlayerObjectiveTarget*> OnCompleted;
  engine::Event<PlayerObjectiveTarget*> OnAborted;
  engine::Event<PlayerObjectiveTarget*> OnFailed;
  engine::Event<PlayerObjectiveTarget*> OnPriorityChanged;
  engine::Event<const std::string&> OnHeaderTextUpdated;

  /// Starts the target on behalf of an objective (or none).
  void InProgress(PlayerObjective* senderPlayerObjective);
  void InProgress() { InProgress(nullptr); }
  virtual void Completed();
  virtual void Failed();
  virtual void Aborted();
  void Abort() { Aborted(); }
  void Reset();
  void ResetObjectiveTarget() { Reset(); }
  void ChangePriority(int newPriority);
  void AssignTargetToObjective(PlayerObjective* objective);
  void IssueCriticalNotification();
  /// Takes down the start and critical notifications that this target put up and that are
  /// still on screen: a warning of something already over must not outstay it.
  void WithdrawNotifications();
  void SendOnHeaderTextUpdated(const std::string& text) { OnHeaderTextUpdated.Raise(text); }
  /// Links in the chain of masters: 0..3, and 0 for a chain too deep (or circular).
  int GetMasterDependcyDepth() const;
  void UpdateChildReferenceList();

  virtual bool IsCritical() const { return false; }
  /// The indicator templates, one of each, for the level to build beforehand.
  std::vector<SpawnObjectData> UIElementObjectPoolRequirements() const override;
  /// The world boxes that the HUD frames, recomputed at most every `boundsUpdateEveryNthFrame`.
  const std::vector<engine::Bounds>& Bounds();
  bool DoWeNeedToUpdateBounds() const;
  void CalculateBounds();
  /// None (empty) when the text reference has no field id.
  std::string DisplayName() const;
  std::string IndicatorText() const;
  virtual std::string HeaderText() const;
  /// Whether the HUD's objective banner shows this target's header text while it is current.
  bool DisplayInObjectiveWidgetWhenInProgress() const;
  /// The first line of a text in the current language; empty without a field id.
  static std::string FirstLocalizedLine(const TextDatabaseData& text);
  bool IsFinished() const {
    return objectiveTargetState == ObjectiveState::Completed ||
           objectiveTargetState == ObjectiveState::Failed;
  }

  static void Describe(engine::Type<PlayerObjectiveTarget>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerExit(engine::Collider& other) override;

  virtual void CustomInitialization() {}
  virtual engine::Routine UpdateInProgressCustomCompletion();
  virtual engine::Routine UpdateInProgressCustomFail();
  virtual engine::Routine UpdateInProgressNoChildObjectsRemainingCompletion();
  virtual engine::Routine UpdateInProgressNotFailedBeforeMissionEnd();
  virtual engine::Routine UpdateInProgressNotFailedBeforeContentComplete();
  virtual engine::Routine UpdateInProgressFailNotCompletedBeforeMissionEnd();
  virtual engine::Routine UpdateInProgressFailNotCompletedBeforeContentComplete();
  virtual engine::Routine UpdateFailWithLevelFailed();
  virtual engine::Routine UpdateInProgressNoChildObjectsRemainingFail();

 private:
  // One showing of a notification: a pooled element goes back to its pool and out again for
  // someone else, so the showing is known by its element and the game time it came up.
  struct ShownNotification {
    engine::Ref<engine::SceneObject> element;
    double since = 0;
    bool StillShowing() const;
  };

  void StartWatchers();
  void IssueStartNotification();
  void RememberNotification(engine::SceneObject* element);
  engine::Routine CompletionTimer();
  engine::Routine FailTimer();
  engine::Routine Startup();
  engine::Routine FailByMaster();
  engine::Routine NotificationCoolDown();
  engine::Routine UntilMissionState(int missionState, bool complete, bool skipWhenNotFailedType);
  void OnMasterInProgress(PlayerObjectiveTarget* master);
  void OnMasterCompleted(PlayerObjectiveTarget* master);
  void OnMasterFailed(PlayerObjectiveTarget* master);
  void SubscribeToMaster();
  void UnsubscribeFromMaster();
  void ListenForPlayerDeath();
  void StopListeningForPlayerDeath();
  void CheckPlayerDeathFail(VehicleState newState);

  engine::Ref<PlayerObjectiveTarget> subscribedMaster_;
  std::vector<ShownNotification> notificationsShown_;
};
ENUM_NAMES(PlayerObjectiveTarget::MasterObjectiveTargetRelationship, ExternalReference, FailTrigger,
           CompletionTrigger, BothFailAndCompletion);
ENUM_NAMES(PlayerObjectiveTarget::CompletionType, NoCompletion, Timer, Points, Custom,
           NoChildObjectsRemaining, OnDisable, NotFailedBeforeMissionEnd,
           NotFailedBeforeContentComplete);
ENUM_NAMES(PlayerObjectiveTarget::FailCondition, NoFailCondition, Custom, NoChildObjectsRemaining,
           OnDisable, NotCompletedBeforeMissionEnd, LevelFailed, NotCompletedBeforeContentComplete,
           PlayerDeath, Timer);
ENUM_NAMES(PlayerObjectiveTarget::ActivationType, AlwaysInProgress, OnEnable, OnTriggerEnter,
           ExternalTrigger, OnTriggerExit, Master);
ENUM_NAMES(PlayerObjectiveTarget::BoundCalculation, None, BoundsValue, BoundsMeshRenderer,
           ChildTransforms, ChildMeshRenderers, ChildMeshRenderersBaked, Collider);
ENUM_NAMES(PlayerObjectiveTarget::ObjectiveWidgetDisplayMode, DontDisplay, FirstTime, Always,
           Critical, FirstTimeAndCritical, AlwaysAfterCoolDown);

}  // namespace game
