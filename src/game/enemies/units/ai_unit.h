#pragma once

// Drives one enemy unit's mission: it is given an AI objective target by its wave, heads for it
// alone or in a formation, runs its task once there, and goes back to its base when the task is
// done, obsolete or lost. Every move is a request to the unit's movement controller. Outcomes are
// reported through per-instance events that the spawning wave and the formation listen to.
//
//   StartingMission -> HeadingForObjective -> ReachedObjective -> ExecutingObjective
//     -> ReturningToBase -> BackInBase
//
// | operation (by name) | effect                                               |
// |---------------------|------------------------------------------------------|
// | StartNewMission     | heads for the assigned target, if it is still worth it |
// | ReturnToBase        | heads for `finalDestination`                         |
// | StopMovement        | the controller's                                     |
// | ResetMission        | forgets destination and the controller's move        |

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/enemies/formations/formation_position.h"

namespace game {

class AIObjective;
class AIObjectiveTarget;
class AIUnitMovementController;
class Formation;

enum class AIUnitState {
  Idle = 0,
  HeadingForObjective = 1,
  ReachedObjective = 2,
  ExecutingObjective = 3,
  ReturningToBase = 4,
  WatingForNewObjective = 5,
  BackInBase = 6,
  StartingMission = 7,
};
ENUM_NAMES(AIUnitState, Idle, HeadingForObjective, ReachedObjective, ExecutingObjective,
           ReturningToBase, WatingForNewObjective, BackInBase, StartingMission);

class AIUnit : public engine::Component {
 public:
  using State = AIUnitState;

  State state = State::HeadingForObjective;
  engine::Ref<AIObjective> aiObjective;  ///< On the same object; found at creation.
  engine::Ref<game::Formation> formation;
  engine::Ref<game::FormationPosition> formationPosition;
  FormationRole formationRole = FormationRole::Leader;  ///< Outside a formation: a lone leader.
  bool startMissionOnEnable = false;
  /// A completed task counts only once the unit is back at its base.
  bool missionCompletionRequiresReturnToBase = true;
  bool abortOnMissionNotInProgress = true;
  engine::Ref<engine::SceneObject> targetDestination;  ///< The target, or the base on the way back.
  engine::Ref<engine::SceneObject> spawnpoint;         ///< Set by the spawner.
  engine::Ref<engine::SceneObject> finalDestination;   ///< The unit's base.
  float speed = 20;                                    ///< Cruising speed, units per second.
  float stoppingDistance = 0;                          ///< Arrival distance, units.
  bool restrictTo2D = false;  ///< Controllers keep the target at the unit's own height.

  engine::Event<AIUnit*> OnAIUnitEnteredIdle;
  engine::Event<AIUnit*> OnMissionCompleted;
  engine::Event<AIUnit*> OnAIUnitDestroyed;
  engine::Event<AIUnit*> OnMissionAborted;
  engine::Event<AIUnit*> OnBackInBase;

  void SetMissionObjective(AIObjectiveTarget* newObjectiveTarget);
  void StartNewMission();
  void ReturnToBase();
  void StartReturnToBaseMission();
  void JoinFormation(game::Formation* formationToJoin,
                     game::FormationPosition* formationPositionToTake);
  void LeaveFormation();
  /// Forwards the arguments, in this order, to the controller.
  void MoveTo(engine::SceneObject* targetTransform, float customStoppingDistance,
              float customVelocity, bool moveInFormation, bool maintainDynamicPosition);
  /// The mission routine's order: the velocity second, the unit's stopping distance third.
  void MoveTo(engine::SceneObject* targetTransform, float velocity, bool moveInFormation,
              bool maintainDynamicPosition);
  void StopMovement();
  void ResetMission();
  AIObjective* GetObjective() const { return aiObjective.TryGet(); }
  void SetFinalDestination(engine::SceneObject* newFinalDestination) {
    finalDestination = newFinalDestination;
  }
  void ReturnToFormation() {}
  bool CheckIfUnitHasReachedPosition(glm::vec3 waypointPosition, float stoppingThreshold) const;
  AIUnitMovementController* movementController() const { return _movementController.TryGet(); }

  static void Describe(engine::Type<AIUnit>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine MissionStateMachine();
  void Step();
  void StepHeadingForObjective();
  void StepExecutingObjective();
  void StepReturningToBase();
  void MoveToDestination(engine::SceneObject* destination);

  engine::Ref<engine::SceneObject> _currentWaypoint;
  engine::Ref<AIUnitMovementController> _movementController;
  float _currentSpeed = 0;  ///< Read by the reach test; the unit never changes it.
  bool _hasSentDestroyed = false;
  engine::RoutineHandle m_missionStateMachine;
};

}  // namespace game
