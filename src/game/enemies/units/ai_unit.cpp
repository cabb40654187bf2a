/*
 * Steps an enemy unit through its mission with one routine that acts on the state field once per
 * frame. Public calls such as StartNewMission and ReturnToBase set the state and destination and
 * start or redirect that routine; the step functions then watch the movement controller, the
 * objective and the formation leader to decide the next state. Movement is delegated to the
 * controller, whose last reached waypoint tells the unit that it has arrived. Listeners learn of
 * outcomes through events, which are dropped when the unit is disabled.
 */
#include "game/enemies/units/ai_unit.h"

#include "engine/scene/field_codec.h"

#include <glm/geometric.hpp>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/enemies/ai/ai_objective.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/movement/ai_unit_movement_controller.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

namespace {

constexpr float kMissionStartDelay = 0.1f;  // game seconds before a new mission sets off

MissionManager::State MissionState() {
  const MissionManager* manager = LevelSystems::MissionManager();
  // Without a manager the mission reads as NotStarted, so a unit with abortOnMissionNotInProgress
  // set aborts its task.
  return manager ? manager->state : MissionManager::State::NotStarted;
}

}  // namespace

// The objective and the movement controller are not listed, because OnCreate finds them on the
// same object.
void AIUnit::Describe(engine::Type<AIUnit>& type) {
  type.Field("state", &AIUnit::state)
      .Field("startMissionOnEnable", &AIUnit::startMissionOnEnable)
      .Field("missionCompletionRequiresReturnToBase",
             &AIUnit::missionCompletionRequiresReturnToBase)
      .Field("abortOnMissionNotInProgress", &AIUnit::abortOnMissionNotInProgress)
      .Field("targetDestination", &AIUnit::targetDestination)
      .Field("spawnpoint", &AIUnit::spawnpoint)
      .Field("finalDestination", &AIUnit::finalDestination, "the unit's base")
      .Field("speed", &AIUnit::speed, "units per second")
      .Field("stoppingDistance", &AIUnit::stoppingDistance, "units")
      .Field("restrictTo2D", &AIUnit::restrictTo2D)
      .Operation("StartNewMission", &AIUnit::StartNewMission)
      .Operation("ReturnToBase", &AIUnit::ReturnToBase)
      .Operation("StopMovement", &AIUnit::StopMovement)
      .Operation("ResetMission", &AIUnit::ResetMission);
}
REGISTER_COMPONENT(AIUnit, engine::Component);

void AIUnit::OnCreate() {
  aiObjective = GetComponent<AIObjective>();
  _movementController = GetComponent<AIUnitMovementController>();
}

void AIUnit::OnEnable() {
  _hasSentDestroyed = false;
  if (startMissionOnEnable) StartNewMission();
}

void AIUnit::OnDisable() {
  if (formation) LeaveFormation();
  // The flag is set before the event is raised, so a listener that causes another disable does not
  // get a second report. It is set only if someone listens, and OnEnable resets it for the next
  // life.
  if (!_hasSentDestroyed && !OnAIUnitDestroyed.empty()) {
    _hasSentDestroyed = true;
    OnAIUnitDestroyed.Raise(this);
  }
  // A unit that comes back from its pool starts a new life: whoever commanded or watched it in
  // the last one must not hear from it, nor command it, again.
  OnAIUnitEnteredIdle.Clear();
  // The clearing has to follow the raise above, or nobody would hear that the unit is gone.
  OnMissionCompleted.Clear();
  OnAIUnitDestroyed.Clear();
  OnMissionAborted.Clear();
  OnBackInBase.Clear();
}

// Gives the unit its target without setting it moving; StartNewMission does that. The objective is
// linked to the target and the unit's object entered as a pursuer before Initialize runs, so
// Initialize can rely on both. A null target or a missing objective changes nothing.
void AIUnit::SetMissionObjective(AIObjectiveTarget* newObjectiveTarget) {
  AIObjective* objective = aiObjective.TryGet();
  if (!newObjectiveTarget || !objective) return;
  newObjectiveTarget->AssignTargetToObjective(objective);
  newObjectiveTarget->AddPursuerToAssignedToTarget(&object());
  objective->Initialize();
}

void AIUnit::StartNewMission() {
  AIObjective* objective = aiObjective.TryGet();
  // Refuses to start without an objective or when its target is no longer worth pursuing. The
  // refusal is reported as an abort, and state and any running routine stay as they were.
  if (!objective || objective->objectiveTargetStatus != ObjectiveTargetStatus::ObjectiveRemains) {
    OnMissionAborted.Raise(this);
    return;
  }
  // The state must leave Idle before the routine starts, since its loop ends on Idle. Stopping the
  // old routines first keeps two state machines from stepping the same unit.
  state = State::StartingMission;
  StopAllRoutines();
  m_missionStateMachine = StartRoutine(MissionStateMachine());
}

void AIUnit::ReturnToBase() {
  // Only a running mission steps a unit home: one whose first start was refused has none yet.
  const bool running =
      m_missionStateMachine && engine::World::Get().scheduler().IsRunning(m_missionStateMachine);
  if (state == State::Idle || (!running && object().active())) {
    StartReturnToBaseMission();
    return;
  }
  // A running routine is only redirected: it sees ReturningToBase at its next step. An inactive
  // unit without a routine also comes here, so no routine is started on it.
  targetDestination = finalDestination;
  MoveToDestination(finalDestination.TryGet());
  state = State::ReturningToBase;
}

void AIUnit::StartReturnToBaseMission() {
  targetDestination = finalDestination;
  _currentWaypoint = finalDestination;
  // Set before the routine starts, so that its first pass already checks for arrival at the base
  // and skips the start delay.
  state = State::ReturningToBase;
  MoveToDestination(finalDestination.TryGet());
  StopAllRoutines();
  m_missionStateMachine = StartRoutine(MissionStateMachine());
}

void AIUnit::JoinFormation(game::Formation* formationToJoin,
                           game::FormationPosition* formationPositionToTake) {
  formation = formationToJoin;
  formationPosition = formationPositionToTake;
  // Without a position the unit keeps the role it had. The role must be settled before the leader
  // test below.
  if (formationPositionToTake) formationRole = formationPositionToTake->role;
  if (!formationToJoin) return;
  formationToJoin->AddMember(this);
  // A leader enters itself in the formation, where members look it up to learn of its arrival, and
  // its place counts as checked in at once.
  if (formationRole == FormationRole::Leader) {
    formationToJoin->leader = this;
    if (formationPositionToTake) formationPositionToTake->unitCheckedIn = true;
  }
}

void AIUnit::LeaveFormation() {
  formation = nullptr;
  formationPosition = nullptr;
  formationRole = FormationRole::None;
}

void AIUnit::MoveTo(engine::SceneObject* targetTransform, float customStoppingDistance,
                    float customVelocity, bool moveInFormation, bool maintainDynamicPosition) {
  if (AIUnitMovementController* controller = _movementController.TryGet())
    controller->MoveTo(targetTransform, customStoppingDistance, customVelocity, moveInFormation,
                       maintainDynamicPosition);
}

void AIUnit::MoveTo(engine::SceneObject* targetTransform, float velocity, bool moveInFormation,
                    bool maintainDynamicPosition) {
  MoveTo(targetTransform, velocity, stoppingDistance, moveInFormation, maintainDynamicPosition);
}

void AIUnit::MoveToDestination(engine::SceneObject* destination) {
  // The mission's order: speed second, stopping distance third.
  MoveTo(destination, speed, stoppingDistance, true, false);
}

void AIUnit::StopMovement() {
  if (AIUnitMovementController* controller = _movementController.TryGet())
    controller->StopMovement();
}

// Leaves state and the routine alone. With no destination, a leader on its way out cannot arrive
// until a new one is set.
void AIUnit::ResetMission() {
  if (AIUnitMovementController* controller = _movementController.TryGet()) controller->Reset();
  targetDestination = nullptr;
  _currentWaypoint = nullptr;
}

bool AIUnit::CheckIfUnitHasReachedPosition(glm::vec3 waypointPosition,
                                           float stoppingThreshold) const {
  // Allows for the distance covered in two frames, so a fast unit does not step over the point.
  // While _currentSpeed is 0 only the threshold counts: with a threshold of 5, a distance of 4.9
  // is reached and 5 is not.
  const float travel = _currentSpeed * 2.0f * engine::Time::frameTime();
  return glm::distance(object().position(), waypointPosition) < travel + stoppingThreshold;
}

// Each pass handles one state and then waits a frame. BackInBase does not end the loop: the
// routine idles there until the state changes, and only Idle finishes it.
engine::Routine AIUnit::MissionStateMachine() {
  while (state != State::Idle) {
    if (state == State::StartingMission) {
      co_await engine::Seconds(kMissionStartDelay);
      // Only if nothing sent the unit elsewhere during the wait.
      if (state == State::StartingMission) {
        AIObjective* objective = aiObjective.TryGet();
        // The target is read after the delay, so the unit heads for whatever the objective points
        // to by then. An empty target leaves the destination empty.
        engine::SceneObject* target =
            objective ? objective->objectiveTargetGameObject.TryGet() : nullptr;
        targetDestination = target;
        _currentWaypoint = target;
        MoveToDestination(target);
        state = State::HeadingForObjective;
      }
    } else {
      Step();
    }
    if (state == State::Idle) OnAIUnitEnteredIdle.Raise(this);
    co_await engine::NextFrame();
  }
}

void AIUnit::Step() {
  switch (state) {
    case State::HeadingForObjective:
      StepHeadingForObjective();
      break;
    case State::ReachedObjective:
      // ReachedObjective is held until the leader's next pass, which gives members a frame to see
      // it. Leader arrives in frame 10, members read the state before its step in frame 11, and
      // then it moves on to executing.
      state = State::ExecutingObjective;
      break;
    case State::ExecutingObjective:
      StepExecutingObjective();
      break;
    case State::ReturningToBase:
      StepReturningToBase();
      break;
    default:
      break;
  }
}

// Only a leader judges the target and its own arrival; a member just copies the leader's arrival
// and does not check the objective here.
void AIUnit::StepHeadingForObjective() {
  AIObjective* objective = aiObjective.TryGet();
  if (formationRole == FormationRole::Leader) {
    const bool obsolete = !objective || objective->objectiveTargetStatus ==
                                            ObjectiveTargetStatus::ObjectiveIsObsolete;
    if (obsolete || MissionState() == MissionManager::State::ContentComplete) {
      ReturnToBase();
      return;
    }
    const AIUnitMovementController* controller = _movementController.TryGet();
    engine::SceneObject* destination = targetDestination.TryGet();
    // Arrival is decided by which waypoint the controller reached last, not by distance. The test
    // for a destination matters: two empty references would otherwise compare equal and count as
    // arrival.
    if (controller && destination && controller->lastReachedWaypoint.TryGet() == destination)
      state = State::ReachedObjective;
  } else if (formationRole == FormationRole::Member) {
    const game::Formation* group = formation.TryGet();
    const AIUnit* head = group ? group->leader.TryGet() : nullptr;
    if (head && head->state == State::ReachedObjective) state = State::ReachedObjective;
  }
}

void AIUnit::StepExecutingObjective() {
  if (game::Formation* group = formation.TryGet()) group->CheckOut(this);
  AIObjective* objective = aiObjective.TryGet();
  if (!objective) return;
  if (abortOnMissionNotInProgress && MissionState() != MissionManager::State::InProgress)
    objective->Abort();
  // Read after the abort request, so a change it makes to the objective's state is acted on in
  // this same pass.
  switch (objective->unitObjectiveState) {
    case ObjectiveState::Aborted:
    case ObjectiveState::Failed:
      ReturnToBase();
      break;
    case ObjectiveState::Completed:
      // With the return required, completion is not reported here but in StepReturningToBase, once
      // the unit is home.
      if (missionCompletionRequiresReturnToBase) {
        ReturnToBase();
      } else {
        OnMissionCompleted.Raise(this);
      }
      break;
    // The unit is counted as near in the same pass that starts its task. A missing target skips
    // the count but not Execute.
    case ObjectiveState::NotStarted:
      if (AIObjectiveTarget* target = objective->aiObjectiveTarget.TryGet())
        ++target->stats.numberOfPursuersThatCameNear;
      objective->Execute();
      break;
    default:
      break;
  }
}

void AIUnit::StepReturningToBase() {
  const AIUnitMovementController* controller = _movementController.TryGet();
  engine::SceneObject* base = finalDestination.TryGet();
  // Both tests are needed: hasReachedDestination alone could still refer to the objective the unit
  // has just left.
  if (!controller || !base || !controller->hasReachedDestination ||
      controller->lastReachedWaypoint.TryGet() != base)
    return;
  // The state changes before the events, so a listener that calls StartNewMission does not have
  // its new state overwritten. It also keeps the arrival from being reported again next frame, as
  // Step does nothing for BackInBase.
  state = State::BackInBase;
  if (missionCompletionRequiresReturnToBase) {
    OnMissionCompleted.Raise(this);
  } else {
    OnBackInBase.Raise(this);
  }
}

}  // namespace game
