/*
 * Runs one player objective over a set of targets: it hears their events, files them into
 * remaining, in-progress, completed and failed lists, and turns their endings into its own state
 * changes and events. Targets are taken up on enabling, or later once a convoy ship or the
 * player's vehicle exists. A reported ending updates the lists first, and the target relationship
 * then picks the next step. Progress is recomputed on every update, while EvaluateOutcome settles
 * success and quality and must run before GenerateObjectiveRecord. A faked objective skips
 * progress, failure and scoring, and is recorded as a full success.
 */
#include "game/objectives/objectives/player_objective.h"

#include <algorithm>
#include <limits>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/player/player_script.h"
#include "game/progress/player_manager.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

using Settings = PlayerObjectiveSettings;

bool Contains(const PlayerObjective::Targets& list, const PlayerObjectiveTarget* target) {
  return std::any_of(list.begin(), list.end(),
                     [&](const auto& entry) { return entry.Peek() == target; });
}

// Removes every entry for the target, so one that was listed twice is gone after a single call; a
// target that is not in the list changes nothing.
void Erase(PlayerObjective::Targets& list, const PlayerObjectiveTarget* target) {
  std::erase_if(list, [&](const auto& entry) { return entry.Peek() == target; });
}

// The share `part / whole`, or `empty` when there is nothing to share.
float Share(std::size_t part, std::size_t whole, float empty) {
  // The guard keeps the division from meeting zero. Both counts become floats first, since
  // whole-number division would turn 1 of 4 into 0 instead of 0.25.
  if (whole == 0) return empty;
  return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

void PlayerObjective::Describe(engine::Type<PlayerObjective>& type) {
  type.Field("objectiveTargets", &PlayerObjective::objectiveTargets)
      .Field("state", &PlayerObjective::state)
      .Field("settings", &PlayerObjective::settings)
      .Field("failCutscene", &PlayerObjective::failCutscene, "cut-scene template")
      .Operation("StartObjective", &PlayerObjective::StartObjective)
      .Operation("AbortObjective", &PlayerObjective::AbortObjective)
      .Operation("ResetObjective", &PlayerObjective::ResetObjective)
      .Operation("FakeComplete", &PlayerObjective::FakeComplete)
      .Operation("UpdateObjectiveProgress", &PlayerObjective::UpdateObjectiveProgress);
}
REGISTER_COMPONENT(PlayerObjective, engine::Component);

void PlayerObjective::SetCurrentPriority(int value) {
  // Listeners hear only real changes. The new value is stored before the event, so a listener that
  // reads the priority back already gets it.
  if (value == m_currentPriority) return;
  m_currentPriority = value;
  OnPlayerObjectivePriorityChanged.Raise(value);
}

// --- life cycle ------------------------------------------------------------------------------

void PlayerObjective::OnEnable() {
  m_completionOverride = false;
  // These are provisional values: the plain settings name stands until GetLocalizedName finds a
  // translated line, and GenerateObjectiveRecord later replaces the whole record.
  m_record.name = settings.name;
  m_record.executionQuality = ExecutionQuality();
  m_record.displaySetting = settings.displaySetting;
  m_record.displayFormat = settings.displayFormat;
  m_record.succesCriteria = settings.successCriteria;
  SetCurrentPriority(settings.startPriority);
  // Vehicle targets come on top of the objective's own ones, so this wait runs beside the normal
  // take-up below and does not hold it back.
  if (settings.objectiveTargetIsOnPlayerVehicle) StartRoutine(WaitForPlayerVehicle());
  // The convoy's ships are listed only at the level's set-up, after objectives are collected:
  // a ship objective takes up its targets once its ship is there.
  if (settings.cargoShipObjective) {
    StartRoutine(WaitForCargoShip());
  } else {
    TakeUpTargets();
  }
  StartRoutine(GetLocalizedName());
}

void PlayerObjective::TakeUpTargets() {
  // Every target must be signed up and filed before either start below, because StartObjective
  // completes the objective on the spot when the remaining list is empty.
  for (const auto& target : objectiveTargets) {
    if (!target) continue;
    SignUpForEvents(*target);
    SortIntoLists(*target);
  }
  if (settings.startTrigger == Settings::StartTrigger::OnEnable &&
      settings.controlRelationship == Settings::ObjectiveControl::ObjectiveControlsTargets) {
    StartObjective();
  }
  // A target that was already running before the sign-up has no start left to report, so its state
  // is checked here. The two start conditions need different control relationships, so at most one
  // of them applies.
  if (settings.controlRelationship == Settings::ObjectiveControl::TargetsControlsObjective &&
      AnyTargetInProgress()) {
    StartObjective();
  }
}

CargoShip* PlayerObjective::ConvoyShip() const {
  const PirateAttackMission* mission = object().GetComponentInParent<PirateAttackMission>();
  const int index = settings.cargoShipNumber;
  // Null stands for no mission, a number outside the list or a ship that cannot be had; with three
  // ships the valid numbers are 0 to 2. WaitForCargoShip reads null as "not there yet" and tries
  // again next frame.
  if (!mission || index < 0 || index >= static_cast<int>(mission->cargoShips.size())) {
    return nullptr;
  }
  return mission->cargoShips[index].TryGet();
}

engine::Routine PlayerObjective::WaitForCargoShip() {
  // Without a mission there is no ship list that could fill up later, so the objective goes on at
  // once with the targets it already has.
  if (!object().GetComponentInParent<PirateAttackMission>()) {
    engine::log::Error("PlayerObjective on {}: no convoy mission above it for its cargo ship",
                       name());
    TakeUpTargets();
    co_return;
  }
  while (!ConvoyShip()) co_await engine::NextFrame();
  // This has to precede the take-up, since it may replace the target list; in the other order the
  // objective would listen to the old targets and not to the ship's.
  InitializeCargoShipObjective();
  TakeUpTargets();
}

void PlayerObjective::InitializeCargoShipObjective() {
  cargoShip = ConvoyShip();
  // A ship objective whose target is not on the ship keeps its own target list. Otherwise the list
  // ends up with the one target of the given name, or empty if the ship has none.
  if (!settings.objectiveTargetIsOnCargoShip || !cargoShip) return;
  objectiveTargets.clear();
  if (PlayerObjectiveTarget* target =
          cargoShip->GetPlayerObjectiveByName(settings.objectiveTargetNameOnShip)) {
    objectiveTargets.emplace_back(target);
  }
}

void PlayerObjective::OnDisable() {
  for (const auto& target : objectiveTargets) {
    if (target) SignOffFromEvents(*target);
  }
}

void PlayerObjective::OnTriggerEnter(engine::Collider&) {
  // Any collider will do. Repeated entries are harmless once the state has left NotStarted,
  // because StartObjective then returns at once.
  if (settings.startTrigger == Settings::StartTrigger::OnTriggerEnter) StartObjective();
}

void PlayerObjective::Update() { UpdateProgress(); }

engine::Routine PlayerObjective::GetLocalizedName() {
  while (!GameSystems::isReady) co_await engine::NextFrame();
  if (!settings.displayName.FieldID.empty()) {
    std::string line = PlayerObjectiveTarget::FirstLocalizedLine(settings.displayName);
    if (!line.empty()) m_record.name = line;
  }
}

engine::Routine PlayerObjective::WaitForPlayerVehicle() {
  while (!LevelSystems::isReady) co_await engine::NextFrame();
  // The whole chain is looked up afresh on each call, as the manager, the player or the vehicle
  // may still be missing on any given frame.
  auto vehicle = []() -> engine::SceneObject* {
    PlayerManager* players = PlayerManager::instance.TryGet();
    PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
    return player ? player->currentVehicle.TryGet() : nullptr;
  };
  while (!vehicle()) co_await engine::NextFrame();
  Targets found;
  for (PlayerObjectiveTarget* target : vehicle()->GetComponents<PlayerObjectiveTarget>()) {
    found.emplace_back(target);
  }
  AddNewObjectiveTarget(found);
  // AddNewObjectiveTarget may already have started the objective through the ObjectiveTargetsAdded
  // trigger; the state check in StartObjective then turns this second start into a no-op.
  if (settings.controlRelationship == Settings::ObjectiveControl::TargetsControlsObjective &&
      AnyTargetInProgress()) {
    StartObjective();
  }
}

void PlayerObjective::SignUpForEvents(PlayerObjectiveTarget& target) {
  target.OnInProgress.Add(this, &PlayerObjective::ObjectiveTargetInProgress);
  target.OnCompleted.Add(this, &PlayerObjective::ObjectiveTargetCompleted);
  target.OnAborted.Add(this, &PlayerObjective::ObjectiveTargetAborted);
  target.OnFailed.Add(this, &PlayerObjective::ObjectiveTargetFailed);
  target.OnPriorityChanged.Add(this, &PlayerObjective::OnObjectiveTargetPriorityChanged);
}

// Must mirror SignUpForEvents pair by pair: a handler added there and not removed here would go on
// being called for this objective after it is disabled.
void PlayerObjective::SignOffFromEvents(PlayerObjectiveTarget& target) {
  target.OnInProgress.Remove(this, &PlayerObjective::ObjectiveTargetInProgress);
  target.OnCompleted.Remove(this, &PlayerObjective::ObjectiveTargetCompleted);
  target.OnAborted.Remove(this, &PlayerObjective::ObjectiveTargetAborted);
  target.OnFailed.Remove(this, &PlayerObjective::ObjectiveTargetFailed);
  target.OnPriorityChanged.Remove(this, &PlayerObjective::OnObjectiveTargetPriorityChanged);
}

void PlayerObjective::SortIntoLists(PlayerObjectiveTarget& target) {
  // The remaining list takes whatever has neither failed nor completed, aborted targets included.
  // A running target is therefore in two lists, remaining and in progress, and both must be
  // updated when it ends.
  switch (target.objectiveTargetState) {
    case ObjectiveState::Failed:
      objectiveTargetsFailed.emplace_back(target);
      break;
    case ObjectiveState::Completed:
      objectiveTargetsCompleted.emplace_back(target);
      break;
    default:
      remainingObjectiveTargets.emplace_back(target);
      if (target.objectiveTargetState == ObjectiveState::InProgress) {
        objectiveTargetsInProgress.emplace_back(target);
      }
  }
}

bool PlayerObjective::AnyTargetInProgress() const {
  return std::any_of(objectiveTargets.begin(), objectiveTargets.end(), [](const auto& target) {
    return target && target->objectiveTargetState == ObjectiveState::InProgress;
  });
}

// --- starting and choosing -------------------------------------------------------------------

void PlayerObjective::StartObjective() {
  // Only NotStarted may start, which is why the endings that allow another attempt put the state
  // back to it.
  if (state != ObjectiveState::NotStarted) return;
  // With nothing left to do the objective counts as completed straight away; this path does not
  // raise the number of attempts.
  if (remainingObjectiveTargets.empty()) {
    ObjectiveCompleted();
    return;
  }
  // The current target is chosen before the custom set-up and the events, so both find it in
  // place. Independent targets have no current one.
  switch (settings.targetRelationship) {
    case Settings::TargetRelationship::Sequence:
    case Settings::TargetRelationship::ExclusiveSingleTarget:
      currentObjectiveTarget = remainingObjectiveTargets.front();
      break;
    case Settings::TargetRelationship::HighestPrioritySequence:
      currentObjectiveTarget = FindTargetWithHighestPriority();
      break;
    case Settings::TargetRelationship::Independent:
      break;
  }
  CustomInitialization();
  switch (settings.controlRelationship) {
    case Settings::ObjectiveControl::TargetsControlsObjective:
      state = ObjectiveState::InProgress;
      OnPlayerObjectiveInProgress.Raise(this);
      break;
    case Settings::ObjectiveControl::ObjectiveControlsTargets:
      // Starting must be set before the target is told to run: ObjectiveTargetInProgress moves the
      // objective on to InProgress only from this state, and the target may report back during the
      // call.
      state = ObjectiveState::Starting;
      if (currentObjectiveTarget) currentObjectiveTarget->InProgress(this);
      break;
    case Settings::ObjectiveControl::ObjectiveIsObserver:
      break;
  }
  ++numberOfAttempts;
}

// The smallest value that is not negative wins, and the strict comparison leaves a tie with the
// earlier entry: priorities 3, -1, 1, 1 give the third target. Returns null when no remaining
// target has a usable priority.
PlayerObjectiveTarget* PlayerObjective::FindTargetWithHighestPriority() const {
  PlayerObjectiveTarget* best = nullptr;
  int bestPriority = std::numeric_limits<int>::max();
  for (const auto& entry : remainingObjectiveTargets) {
    PlayerObjectiveTarget* target = entry.TryGet();
    if (target && target->priority >= 0 && target->priority < bestPriority) {
      best = target;
      bestPriority = target->priority;
    }
  }
  return best;
}

bool PlayerObjective::CheckIfObjectiveHasHighestPriority(
    const PlayerObjectiveTarget* target) const {
  const PlayerObjectiveTarget* best = FindTargetWithHighestPriority();
  return best && best == target;
}

void PlayerObjective::RaiseTargetChanged(bool logWhenUnheard) {
  if (OnPlayerObjectiveTargetChanged.empty()) {
    if (logWhenUnheard) {
      engine::log::Error("PlayerObjective: OnPlayerObjectiveTargetChanged has No Listener");
    }
    return;
  }
  OnPlayerObjectiveTargetChanged.Raise(this);
}

// --- what the targets report -----------------------------------------------------------------

void PlayerObjective::ObjectiveTargetInProgress(PlayerObjectiveTarget* target) {
  // SortIntoLists may have listed a running target already, and a target may report more than
  // once; the check keeps it to one entry, so that the list's emptiness and size stay meaningful.
  if (!Contains(objectiveTargetsInProgress, target))
    objectiveTargetsInProgress.emplace_back(target);
  if (state == ObjectiveState::InProgress) {
    if (settings.targetRelationship == Settings::TargetRelationship::HighestPrioritySequence) {
      // In a priority sequence the target that reports itself running becomes the current one,
      // whichever was current before.
      currentObjectiveTarget = target;
      RaiseTargetChanged(true);
    }
  } else if (state == ObjectiveState::Starting &&
             settings.controlRelationship == Settings::ObjectiveControl::ObjectiveControlsTargets) {
    state = ObjectiveState::InProgress;
    OnPlayerObjectiveInProgress.Raise(this);
  } else if (state == ObjectiveState::NotStarted &&
             settings.controlRelationship == Settings::ObjectiveControl::TargetsControlsObjective) {
    StartObjective();
  }
}

void PlayerObjective::ObjectiveTargetCompleted(PlayerObjectiveTarget* target) {
  // A completion counts only while the objective is in progress; at any other time even the lists
  // stay as they are.
  if (state != ObjectiveState::InProgress) return;
  // A repeatable target stays among the remaining ones, so it can be chosen again and keeps the
  // objective from running out of targets. The completed list gets one entry per completion.
  if (!target->canBeCompletedMultipleTimes) Erase(remainingObjectiveTargets, target);
  Erase(objectiveTargetsInProgress, target);
  objectiveTargetsCompleted.emplace_back(target);
  previousObjectiveTarget = target;
  // The current target must be cleared before AfterTargetEnded, because the priority sequence
  // picks a new target only when there is no current one.
  if (currentObjectiveTarget.Peek() == target) {
    currentObjectiveTarget = nullptr;
    RaiseTargetChanged(false);
  }
  if (settings.targetRelationship == Settings::TargetRelationship::ExclusiveSingleTarget) {
    ObjectiveCompleted();
  } else {
    AfterTargetEnded();
  }
}

void PlayerObjective::ObjectiveTargetAborted(PlayerObjectiveTarget* target) {
  // An aborted target leaves only the in-progress list. It stays among the remaining ones and can
  // be picked again, unlike a failed one.
  Erase(objectiveTargetsInProgress, target);
  if (currentObjectiveTarget.Peek() == target) {
    currentObjectiveTarget = nullptr;
    RaiseTargetChanged(false);
  }
  previousObjectiveTarget = target;
  if (settings.targetRelationship == Settings::TargetRelationship::ExclusiveSingleTarget) {
    ObjectiveAborted();
  } else {
    AfterTargetEnded();
  }
}

void PlayerObjective::ObjectiveTargetFailed(PlayerObjectiveTarget* target) {
  Erase(objectiveTargetsInProgress, target);
  // Outside the exclusive relationship a failed target simply drops out. When it was the last one
  // remaining, the objective still goes through ObjectiveCompleted, and the failure shows in the
  // progress or the score instead.
  Erase(remainingObjectiveTargets, target);
  previousObjectiveTarget = target;
  objectiveTargetsFailed.emplace_back(target);
  if (currentObjectiveTarget.Peek() == target) {
    currentObjectiveTarget = nullptr;
    RaiseTargetChanged(false);
  }
  if (settings.targetRelationship == Settings::TargetRelationship::ExclusiveSingleTarget) {
    ObjectiveFailed();
  } else {
    AfterTargetEnded();
  }
}

void PlayerObjective::AfterTargetEnded() {
  switch (settings.targetRelationship) {
    case Settings::TargetRelationship::Independent:
      UpdateIndependent();
      break;
    case Settings::TargetRelationship::Sequence:
      UpdateSequence();
      break;
    case Settings::TargetRelationship::HighestPrioritySequence:
      UpdateInProgressStateForHighestPriority();
      break;
    case Settings::TargetRelationship::ExclusiveSingleTarget:
      break;
  }
}

void PlayerObjective::OnObjectiveTargetPriorityChanged(PlayerObjectiveTarget* target) {
  if (settings.targetRelationship != Settings::TargetRelationship::HighestPrioritySequence) return;
  // A negative priority marks the target as done, so it is completed rather than ranked;
  // FindTargetWithHighestPriority would pass over it anyway.
  if (target->priority < 0) {
    target->Completed();
  } else {
    UpdateInProgressStateForHighestPriority();
  }
}

void PlayerObjective::UpdateIndependent() {
  if (remainingObjectiveTargets.empty()) {
    ObjectiveCompleted();
  } else if (objectiveTargetsInProgress.empty()) {
    // Targets remain but none is running, so the objective goes back to NotStarted. Where the
    // targets control it, the next one to report itself running starts it again and counts as a
    // new attempt.
    state = ObjectiveState::NotStarted;
  }
  RaiseTargetChanged(true);
}

void PlayerObjective::UpdateSequence() {
  if (remainingObjectiveTargets.empty()) {
    ObjectiveCompleted();
    return;
  }
  StartRoutine(DelayedTargetSwitch());
}

engine::Routine PlayerObjective::DelayedTargetSwitch() {
  co_await engine::Seconds(settings.delayBetweenTargetSwitching);
  // The list is checked again because the last targets may have completed or failed during the
  // delay, and front() on an empty list would be undefined.
  if (remainingObjectiveTargets.empty()) {
    ObjectiveCompleted();
    co_return;
  }
  currentObjectiveTarget = remainingObjectiveTargets.front();
  // Only an objective that controls its targets sets the next one going; otherwise the target
  // becomes current and has to start by itself.
  if (settings.controlRelationship == Settings::ObjectiveControl::ObjectiveControlsTargets &&
      currentObjectiveTarget) {
    currentObjectiveTarget->InProgress(this);
  }
  RaiseTargetChanged(false);
}

void PlayerObjective::UpdateInProgressStateForHighestPriority() {
  if (remainingObjectiveTargets.empty()) {
    ObjectiveCompleted();
    return;
  }
  PlayerObjectiveTarget* best = FindTargetWithHighestPriority();
  PlayerObjectiveTarget* current = currentObjectiveTarget.TryGet();
  if (!current) {
    if (!best) {
      engine::log::Error(
          "PlayerObjective: UpdateInProgressStateForHighestPriority Searching, No highest prority "
          "found");
      return;
    }
    currentObjectiveTarget = best;
    // A target that is already running is merely made current. Example: the current target has
    // priority 2 and another changes to 1; the first is aborted, its handler clears the current
    // target, and the second pass arrives here with the target of priority 1.
    if (best->objectiveTargetState == ObjectiveState::NotStarted) best->InProgress(this);
    return;
  }
  // The abort comes back through ObjectiveTargetAborted, which runs this again and starts the
  // best one.
  if (current != best && current->objectiveTargetState == ObjectiveState::InProgress) {
    current->Aborted();
  }
}

// --- run-time changes ------------------------------------------------------------------------

void PlayerObjective::AddNewObjectiveTarget(const Targets& newObjectiveTargets) {
  for (const auto& target : newObjectiveTargets) {
    if (!target) continue;
    objectiveTargets.push_back(target);
    SignUpForEvents(*target);
    SortIntoLists(*target);
  }
  // A new target may outrank the current one, so the choice is made again, once, after all of them
  // have been filed.
  if (state == ObjectiveState::InProgress &&
      settings.targetRelationship == Settings::TargetRelationship::HighestPrioritySequence) {
    UpdateInProgressStateForHighestPriority();
  }
  if (settings.startTrigger == Settings::StartTrigger::ObjectiveTargetsAdded &&
      state == ObjectiveState::NotStarted) {
    StartObjective();
  }
}

void PlayerObjective::RemoveExistingObjectiveTargets(const Targets& objectiveTargetsToRemove) {
  for (const auto& target : objectiveTargetsToRemove) {
    if (!target) continue;
    SignOffFromEvents(*target);
    if (target->objectiveTargetState == ObjectiveState::InProgress) {
      Erase(objectiveTargetsInProgress, target.Peek());
      Erase(remainingObjectiveTargets, target.Peek());
    }
  }
  if (state == ObjectiveState::InProgress &&
      settings.targetRelationship == Settings::TargetRelationship::HighestPrioritySequence) {
    UpdateInProgressStateForHighestPriority();
  }
}

// --- endings ---------------------------------------------------------------------------------

void PlayerObjective::ObjectiveCompleted() {
  // A repeatable objective returns to NotStarted so that it can start again, but one that has
  // failed stays failed.
  if (settings.completionBehaviour == Settings::CompletionBehaviour::CanOnlyBeCompletedOcce) {
    state = ObjectiveState::Completed;
  } else if (state != ObjectiveState::Failed) {
    state = ObjectiveState::NotStarted;
  }
  // The state is final before the event, while the previous end state and the count follow it: a
  // listener reads a count that does not yet include this completion.
  OnPlayerObjectiveComplete.Raise(this);
  previousEndState = ObjectiveState::Completed;
  ++numberOfCompletions;
}

void PlayerObjective::ObjectiveAborted() {
  state = settings.allowMultipleAttempts ? ObjectiveState::NotStarted : ObjectiveState::Aborted;
  previousEndState = ObjectiveState::Aborted;
  OnPlayerObjectiveAborted.Raise(this);
}

void PlayerObjective::ObjectiveFailed() {
  // A faked objective cannot fail, so its targets may still fail without any failure event going
  // out.
  if (m_fake) return;
  m_success = false;
  m_executionQuality = 0;
  state = ObjectiveState::Failed;
  previousEndState = ObjectiveState::Failed;
  OnPlayerObjectiveFailed.Raise(this);
}

void PlayerObjective::AbortObjective() {
  // The abort goes through the target, whose own abort event then leads to ObjectiveAborted. With
  // other relationships the targets are left alone and only the reset below can take effect.
  if (settings.targetRelationship == Settings::TargetRelationship::ExclusiveSingleTarget) {
    if (currentObjectiveTarget) {
      currentObjectiveTarget->Aborted();
    } else if (previousObjectiveTarget) {
      previousObjectiveTarget->Aborted();
    }
  }
  // Comes last so that it overrides an Aborted state set while the target was being aborted.
  if (settings.abortResets) state = ObjectiveState::NotStarted;
}

void PlayerObjective::FakeComplete() {
  engine::log::Info("FakeComplete Set On: {}", name());
  // Neither the state changes nor an event goes out; the flag alone makes the progress, failure
  // and evaluation steps return early and the record read as complete.
  m_fake = true;
  ++numberOfCompletions;
}

void PlayerObjective::CompleteObjectiveOverride(float executionQuality, bool silent) {
  // The value is kept apart from m_executionQuality and applied in EvaluateOutcome, which would
  // otherwise calculate over it. A silent override changes only the state: no event, no completion
  // count.
  m_completionOverride = true;
  m_executionQualityOverrideValue = executionQuality;
  if (silent) {
    state = ObjectiveState::Completed;
  } else {
    ObjectiveCompleted();
  }
}

void PlayerObjective::UpdateObjectiveProgress() {
  if (m_fake || !settings.noObjectiveTargetsEqualsFail) return;
  if (settings.targetRelationship != Settings::TargetRelationship::ExclusiveSingleTarget) return;
  const PlayerObjectiveTarget* current = currentObjectiveTarget.TryGet();
  // An inactive object fails the objective, but a missing current target does not, since the
  // current target is also cleared when it ends in the normal way.
  if (current && !current->object().active()) ObjectiveFailed();
}

// --- progress --------------------------------------------------------------------------------

void PlayerObjective::UpdateProgress() {
  if (m_fake) return;
  // Nothing to count: a whole share unless the objective has failed.
  const float empty = state == ObjectiveState::Failed ? 0.0f : 1.0f;
  const std::size_t all = objectiveTargets.size();
  switch (settings.progressCalculation) {
    case Settings::ProgressCalculation::ObjectiveTargetsCompleted:
      m_progress = Share(objectiveTargetsCompleted.size(), all, empty);
      break;
    case Settings::ProgressCalculation::NoObjectiveTargetsFailed:
      // One failure among four targets gives 0.75. The empty list is handled apart because one
      // minus a share of 0 would read as full progress even for a failed objective.
      m_progress = all == 0 ? empty : 1.0f - Share(objectiveTargetsFailed.size(), all, 0);
      break;
    case Settings::ProgressCalculation::FetchedFromObjectiveTargets: {
      if (all == 0) {
        m_progress = empty;
        break;
      }
      float sum = 0;
      // A target that is gone adds 0 but still counts in the divisor: progress 1, 0.5 and one
      // missing target give 0.5.
      for (const auto& target : objectiveTargets) sum += target ? target->progress : 0.0f;
      m_progress = sum / static_cast<float>(all);
      break;
    }
    case Settings::ProgressCalculation::CustomOverride:
      UpdateProgressBasedOnCustomOverride();
      break;
  }
}

void PlayerObjective::DebugLog() const {
  engine::log::Info(" ----- PlayerObjective: {} -----", name());
  engine::log::Info(" Success: {}", Success());
  engine::log::Info(" ExecutionQuality: {}", ExecutionQuality());
  engine::log::Info(" Progress: {}", Progress());
  engine::log::Info(" --------------------------------------");
}

// --- evaluation ------------------------------------------------------------------------------

bool PlayerObjective::CheckIfMasterObjectiveTargetsState(ObjectiveState targetState) const {
  return std::any_of(objectiveTargets.begin(), objectiveTargets.end(), [&](const auto& target) {
    const PlayerObjectiveTarget* master = target ? target->masterObjectiveTarget.TryGet() : nullptr;
    return master && master->objectiveTargetState == targetState;
  });
}

int PlayerObjective::GetObjectiveDependcyDepth() const {
  int depth = 0;
  // The deepest target decides: depths 0 and 2 give 2. An objective without targets has depth 0.
  for (const auto& target : objectiveTargets) {
    if (target) depth = std::max(depth, target->GetMasterDependcyDepth());
  }
  return depth;
}

void PlayerObjective::EvaluateOutcome() {
  // When a master target has failed, no score or success is worked out and the earlier values
  // stand; the objective is still marked as evaluated.
  if (m_fake || CheckIfMasterObjectiveTargetsState(ObjectiveState::Failed)) {
    evaluated = true;
    return;
  }
  const float empty = state == ObjectiveState::Failed ? 0.0f : 1.0f;
  if (m_completionOverride) {
    m_executionQuality = m_executionQualityOverrideValue;
  } else {
    switch (settings.scoreRatingCalculation) {
      case Settings::ScoreRatingCalculation::FetchFromTarget: {
        if (objectiveTargets.empty()) {
          m_executionQuality = empty;
          break;
        }
        float sum = 0;
        for (const auto& target : objectiveTargets) sum += target ? target->scoreRating : 0.0f;
        m_executionQuality = sum / static_cast<float>(objectiveTargets.size());
        break;
      }
      case Settings::ScoreRatingCalculation::UseObjectiveTargetCount:
        m_executionQuality =
            Share(objectiveTargetsCompleted.size(), objectiveTargets.size(), empty);
        break;
      case Settings::ScoreRatingCalculation::CustomOverride:
        UpdateCustomScoreRating();
        break;
    }
  }
  const float q = ExecutionQuality();
  const float p = Progress();
  const float t = settings.successThreshold;
  const bool repeatable =
      settings.completionBehaviour == Settings::CompletionBehaviour::CanBeCompletedMultipleTimes;
  bool success = false;
  switch (settings.successCriteria) {
    case Settings::SuccessCriteria::State:
      // A repeatable objective is back at NotStarted after a completion, so that state has to
      // count as success here too.
      success =
          state == ObjectiveState::Completed || (state == ObjectiveState::NotStarted && repeatable);
      break;
    case Settings::SuccessCriteria::ScoreRating:
      // The threshold itself passes: two of four targets completed give 0.5, which meets a
      // threshold of 0.5.
      success = q >= t;
      break;
    case Settings::SuccessCriteria::Progress:
      success = p >= t;
      break;
    case Settings::SuccessCriteria::StateAndScoreRating:
      // Wider than the plain state test: with enough quality, a repeatable objective passes in any
      // state except Failed, InProgress included.
      success = q >= t && (state == ObjectiveState::Completed ||
                           (state != ObjectiveState::Failed && repeatable));
      break;
    case Settings::SuccessCriteria::NotFailed:
      success = state != ObjectiveState::Failed;
      break;
  }
  // Evaluation can grant success but never takes it back; a criterion that is not met leaves
  // m_success as it was.
  if (success) m_success = true;
  evaluated = true;
}

PlayerObjectiveRecord PlayerObjective::GenerateObjectiveRecord() {
  PlayerObjectiveRecord record;
  // Looked up anew rather than taken from m_record, so the name does not depend on
  // GetLocalizedName having finished; the settings name steps in when no line is found.
  std::string localized = PlayerObjectiveTarget::FirstLocalizedLine(settings.displayName);
  record.name = localized.empty() ? settings.name : localized;
  record.countable = settings.countable;
  if (m_fake) {
    record.success = true;
    record.executionQuality = 1;
    record.progress = 1;
    record.objectiveState = ObjectiveState::Completed;
  } else {
    record.success = m_success;
    record.executionQuality = m_executionQuality;
    record.progress = Progress();
    record.objectiveState = state;
  }
  record.displaySetting = settings.displaySetting;
  record.displayFormat = settings.displayFormat;
  record.succesCriteria = settings.successCriteria;
  // The objective's own copy is replaced as well, so it matches what the caller receives.
  m_record = record;
  return record;
}

}  // namespace game
