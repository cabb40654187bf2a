/*
 * Gives attack waves their common life cycle and the handling of their units. OnEnable binds the
 * mission and the player, listens for target events and starts the wave; Update then drops
 * vanished units, tests tickets and targets for the end, and lets the spawn mode act. Spawn itself
 * only handles pacing and the intro camera, while SpawnFormation creates units and sends them off.
 * Units report back through events, which lead to ApplyOutcome. Three lists of remaining targets,
 * one per kind of attack, are shared by assigning, by outcomes and by target events.
 */
#include "game/enemies/waves/ai_attack_wave_base_class.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/enemies/ai/ai_objective.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/player/player_script.h"
#include "game/progress/player_manager.h"
#include "game/world/camera/fix_positioned_follow_camera_rig.h"

namespace game {

namespace {

constexpr float kFormationSpawnAhead = 100;  // units in front of the spawn point

// A level without a mission manager counts as not in progress, and ReAssign then sends nobody out.
bool MissionInProgress() {
  const MissionManager* manager = LevelSystems::MissionManager();
  return manager && manager->state == MissionManager::State::InProgress;
}

// Looks for the same object without dereferencing it. A target that is not on the list changes
// nothing.
void Remove(AIAttackWaveBaseClass::TargetList& list, const AIObjectiveTarget* target) {
  std::erase_if(list, [&](const auto& entry) { return entry.Peek() == target; });
}

}  // namespace

void AIAttackWaveBaseClass::Describe(engine::Type<AIAttackWaveBaseClass>& type) {
  using W = AIAttackWaveBaseClass;
  type.Field("state", &W::state)
      .Field("debug", &W::debug)
      .Field("completionCondition", &W::completionCondition)
      .Field("overrideInspectorSettingsWithProceduralWaveConfiguration",
             &W::overrideInspectorSettingsWithProceduralWaveConfiguration)
      .Field("justDisableOnFinish", &W::justDisableOnFinish)
      .Field("unitMissionCompletionBehaviour", &W::unitMissionCompletionBehaviour)
      .Field("unitBecameIdleBehaviour", &W::unitBecameIdleBehaviour)
      .Field("unitHasReturnedToBaseBehaviour", &W::unitHasReturnedToBaseBehaviour,
             "only DeSpawn has an effect")
      .Field("localDifficulty", &W::localDifficulty, "1 to 3")
      .Field("spawnMode", &W::spawnMode)
      .Field("spawnTicketAllocation", &W::spawnTicketAllocation, "tickets")
      .Field("maxNumberSimultaneousAIUnits", &W::maxNumberSimultaneousAIUnits)
      .Field("minNumberSimultaneousAIUnits", &W::minNumberSimultaneousAIUnits)
      .Field("spawnInterval", &W::spawnInterval, "game seconds")
      .Field("objectiveSource", &W::objectiveSource)
      .Field("boardingObjectivesTargets", &W::boardingObjectivesTargets)
      .Field("cargoLiftObjectivesTargets", &W::cargoLiftObjectivesTargets)
      .Field("blockShippingLaneObjectiveTargets", &W::blockShippingLaneObjectiveTargets)
      .Field("surfaceSpawnPoints", &W::surfaceSpawnPoints)
      .Field("airborneSpawnPoints", &W::airborneSpawnPoints)
      .Field("homeBase", &W::homeBase, "where units return; their spawn point when absent")
      .Field("formationPrefab", &W::formationPrefab, "template")
      .Field("introCam", &W::introCam, "a fixed camera rig, inactive")
      .Field("introCamOnFirstSpawn", &W::introCamOnFirstSpawn)
      .Operation("InitializeWave", &W::InitializeWave)
      .Operation("Spawn", &W::Spawn);
}
REGISTER_COMPONENT(AIAttackWaveBaseClass, SpawnerBaseClass);

void AIAttackWaveBaseClass::OnEnable() {
  // No interval timer outlives a deactivation; one cut short must not hold spawning up for good.
  _readyToSpawn = true;
  // Has to run before spawnMode is read below, because the procedural configuration may replace
  // the mode.
  BindDependencies();
  state = State::InProgress;
  // These events belong to the target class, not to one target, so a wave also hears about targets
  // that are not its own. OnDisable takes the handlers off again; the two sets must match.
  AIObjectiveTarget::OnAIObjectiveComplete.Add(
      this, &AIAttackWaveBaseClass::OnAIObjectiveTargetCompleted);
  AIObjectiveTarget::OnAIObjectiveFailed.Add(this,
                                             &AIAttackWaveBaseClass::OnAIObjectiveTargetFailed);
  if (spawnMode == SpawnMode::JustSpawnOnEnable) Spawn();
}

void AIAttackWaveBaseClass::OnDisable() {
  // An intro cut short must not leave the player paused and without a HUD.
  _introCamera.Restore();
  AIObjectiveTarget::OnAIObjectiveComplete.Remove(
      this, &AIAttackWaveBaseClass::OnAIObjectiveTargetCompleted);
  AIObjectiveTarget::OnAIObjectiveFailed.Remove(this,
                                                &AIAttackWaveBaseClass::OnAIObjectiveTargetFailed);
}

// Runs on each activation. The order matters: the wave's own configuration comes first, and the
// mission's spawn points only fill lists that are still empty after it, so points set on the wave
// win.
void AIAttackWaveBaseClass::BindDependencies() {
  const MissionManager* manager = LevelSystems::MissionManager();
  _mission = manager ? manager->GetComponent<game::Mission>() : nullptr;
  if (const PlayerManager* players = PlayerManager::instance.TryGet()) {
    const PlayerScript* player = players->currentPlayer.TryGet();
    const engine::SceneObject* vehicle = player ? player->currentVehicle.TryGet() : nullptr;
    // Without a vehicle the previous player target is kept.
    if (vehicle) m_playerAsAIObjectiveTarget = vehicle->GetComponent<AIObjectiveTarget>();
  }
  if (overrideInspectorSettingsWithProceduralWaveConfiguration) ConfigureWaveAttributes();
  _initialized = true;
  if (const game::Mission* mission = _mission.TryGet()) {
    if (surfaceSpawnPoints.empty()) surfaceSpawnPoints = mission->surfaceSpawnpoints;
    if (airborneSpawnPoints.empty()) airborneSpawnPoints = mission->airbourneSpawnpoints;
  }
}

void AIAttackWaveBaseClass::Update() {
  if (state == State::InProgress)
    InProgressState();
  else if (state == State::Completed || state == State::Failed)
    StepEndedWave(*this, state == State::Failed, justDisableOnFinish);
}

// Static and given the wave as a component, so that AIAttackWave2, which does not derive from this
// class, can use it too. It is called on each update after the end. With justDisableOnFinish even
// a failed wave only switches itself off and the level is not failed. A failure without a level
// manager does the same. A completed wave without the flag does nothing and stays active.
void AIAttackWaveBaseClass::StepEndedWave(engine::Component& wave, bool failed,
                                          bool justDisableOnFinish) {
  LevelManager* manager = LevelSystems::LevelManager();
  if (justDisableOnFinish || (failed && !manager)) {
    wave.object().SetActive(false);
  } else if (failed) {
    manager->LevelFailed();
  }
}

// The upper bound is left out: three targets give index 0 or 1, two give 0. The last entry gets
// its turn when it is the only one left. For a count of 0 the result is 0 as well, so callers must
// test for an empty list first.
int AIAttackWaveBaseClass::DrawTargetIndex(int count) {
  return count > 1 ? engine::World::Get().random().Range(0, count - 1) : 0;
}

void AIAttackWaveBaseClass::InProgressState() {
  // At most one unit that has gone without a word leaves the count per frame.
  auto gone = _activeAIUnits.end();
  // The loop runs to its end and remembers the last inactive unit it met; the erasing waits until
  // after the loop, as it would invalidate the iterator.
  for (auto at = _activeAIUnits.begin(); at != _activeAIUnits.end(); ++at) {
    const AIUnit* unit = at->TryGet();
    if (unit && !unit->object().active()) gone = at;
  }
  if (gone != _activeAIUnits.end()) _activeAIUnits.erase(gone);
  // Entries whose unit no longer exists go all at once, unlike the inactive ones.
  std::erase_if(_activeAIUnits, [](const auto& entry) { return !entry.alive(); });

  bool completed = false;
  if (completionCondition == CompletionCondition::AllUnitsSpawned) {
    // With 10 tickets the wave completes once 10 are used, even with units still out. The other
    // condition also waits for _activeAIUnits to empty. An allocation of 0 meets the ticket part
    // on the first step.
    completed = _numberOfSpawnTicketsUsed >= spawnTicketAllocation;
  } else {
    allAIUnitsDestroyed =
        spawnTicketAllocation - _numberOfSpawnTicketsUsed <= 0 && _activeAIUnits.empty();
    completed = allAIUnitsDestroyed;
  }
  if (completed) state = State::Completed;

  // Runs even when the wave has just completed, but the spawning method tests the state and then
  // does nothing. With no targets left the wave completes at once, whatever tickets or units
  // remain.
  if (CheckIfAnyObjectiveTargetsRemain()) {
    InitateSpawnBasedOnSpawnmode();
  } else {
    state = State::Completed;
  }
}

// Both flags have to be set before the wave counts as out of targets; one alone is not enough. The
// list for blocking the shipping lane has no part in this test.
bool AIAttackWaveBaseClass::CheckIfAnyObjectiveTargetsRemain() {
  return !(allBoardingObjectivesComplete && allCargoLiftObjectivesComplete);
}

// Looks at the whole allocation, not at the tickets left. Running out is noticed in
// InProgressState, which changes the state.
void AIAttackWaveBaseClass::InitateSpawnBasedOnSpawnmode() {
  // A completed wave spawns no more.
  if (spawnTicketAllocation <= 0 || state != State::InProgress) return;
  const int active = static_cast<int>(_activeAIUnits.size());
  switch (spawnMode) {
    case SpawnMode::MaintainMaxNumber:
      if (active < maxNumberSimultaneousAIUnits && _readyToSpawn) Spawn();
      break;
    case SpawnMode::MaintainMinNumber:
      // A shortage overrides the interval: the flag is opened by force, so a timer still running
      // does not hold the replacement back.
      if (active < minNumberSimultaneousAIUnits) {
        _readyToSpawn = true;
        Spawn();
      }
      break;
    case SpawnMode::FixedInterval:
      if (_readyToSpawn) {
        Spawn();
        StartSpawnIntervalTimer(spawnInterval);
      }
      break;
    // JustSpawnOnEnable ends up here, since its one spawn took place in OnEnable.
    default:
      break;
  }
}

// Creates no units. Code that does must have counted its ticket and called SpawnUnit before coming
// here, because the intro starts only at exactly one used ticket and follows the unit spawned
// last.
void AIAttackWaveBaseClass::Spawn() {
  if (!CheckIfAnyObjectiveTargetsRemain()) return;
  StartSpawnIntervalTimer(spawnInterval);
  if (introCamOnFirstSpawn && _numberOfSpawnTicketsUsed == 1) StartIntroCamera(true);
}

void AIAttackWaveBaseClass::StartIntroCamera(bool lastFrame) {
  AIUnit* unit = _lastSpawnedAIUnit.TryGet();
  // Starts nothing without a camera, a living unit to follow or an active wave to run the routine.
  if (!introCam || !unit || !object().active()) return;
  StartRoutine(
      _introCamera.Play(introCam, engine::Ref<engine::SceneObject>(&unit->object()), lastFrame));
}

// On an inactive wave no timer starts and the ready flag stays as it is; OnEnable sets it afresh.
void AIAttackWaveBaseClass::StartSpawnIntervalTimer(float time) {
  if (object().active()) StartRoutine(CR_SpawnIntervalTimer(time));
}

// Timers do not know of each other. When two overlap, the first to finish opens spawning again.
engine::Routine AIAttackWaveBaseClass::CR_SpawnIntervalTimer(float time) {
  _readyToSpawn = false;
  co_await engine::Seconds(time);
  _readyToSpawn = true;
}

// The unit's events are handled like those of the wave's own units, but it is not added to
// _activeAIUnits, so it does not delay the end of the wave.
void AIAttackWaveBaseClass::AddRemoteSpawnedUnit(AIUnit* newUnit) {
  if (newUnit) Subscribe(*newUnit);
}

void AIAttackWaveBaseClass::Subscribe(AIUnit& unit) {
  unit.OnAIUnitDestroyed.Add(this, &AIAttackWaveBaseClass::OnAIUnitDestroyed);
  unit.OnMissionCompleted.Add(this, &AIAttackWaveBaseClass::OnMissionCompleted);
  unit.OnMissionAborted.Add(this, &AIAttackWaveBaseClass::OnMissionAborted);
  unit.OnBackInBase.Add(this, &AIAttackWaveBaseClass::OnBackInBase);
  unit.OnAIUnitEnteredIdle.Add(this, &AIAttackWaveBaseClass::OnUnitEnteredIdle);
}

// Must take off every handler that Subscribe adds. Units go back to a pool, and a handler left
// behind would let this wave steer the object in its next use.
void AIAttackWaveBaseClass::Unsubscribe(AIUnit& unit) {
  unit.OnAIUnitDestroyed.Remove(this, &AIAttackWaveBaseClass::OnAIUnitDestroyed);
  unit.OnMissionCompleted.Remove(this, &AIAttackWaveBaseClass::OnMissionCompleted);
  unit.OnMissionAborted.Remove(this, &AIAttackWaveBaseClass::OnMissionAborted);
  unit.OnBackInBase.Remove(this, &AIAttackWaveBaseClass::OnBackInBase);
  unit.OnAIUnitEnteredIdle.Remove(this, &AIAttackWaveBaseClass::OnUnitEnteredIdle);
}

// Needs a template and a spawn point, and logs an error without them. It neither uses up a ticket
// nor starts the interval timer; both are left to the caller.
void AIAttackWaveBaseClass::SpawnFormation(engine::SceneObject* formationTemplate,
                                           engine::SceneObject* spawnPoint) {
  if (!formationTemplate) {
    engine::log::Error("SpawnFormation Exception, No Formation Prefab {}", object().name());
    return;
  }
  if (!spawnPoint) {
    engine::log::Error("SpawnFormation Exception, No spawnPoint {}", object().name());
    return;
  }
  // A spawn point at (0, 0, 0) facing (0, 0, 1) puts the formation at (0, 0, 100). The units
  // themselves are placed from the spawn point, not from this position.
  const glm::vec3 at = spawnPoint->position() + kFormationSpawnAhead * spawnPoint->forward();
  engine::SceneObject* instance = nullptr;
  // The instance is tested before the factory is asked for, so this also works where no level
  // systems exist; the formation is then created directly.
  if (LevelObjectFactory* factory =
          LevelSystems::instance ? LevelSystems::LevelObjectFactory() : nullptr) {
    instance = factory->CreatePooled(*formationTemplate, at, spawnPoint->rotation());
  } else {
    instance = InstantiateLevelObject(*formationTemplate, at, spawnPoint->rotation());
  }
  if (!instance) return;
  instance->SetActive(true);
  Formation* formation = instance->GetComponent<Formation>();
  if (!formation) {
    engine::log::Error("SpawnFormation Exception, No Formation on {} {}", instance->name(),
                       object().name());
    return;
  }
  engine::SceneObject* base = homeBase ? homeBase.TryGet() : spawnPoint;
  // A copy, so that the loop stays valid if joining changes the list.
  const auto places = formation->positions;
  for (const auto& entry : places) {
    FormationPosition* place = entry.TryGet();
    if (!place || !place->unitTypePrefab) continue;
    engine::SceneObject* spawned =
        SpawnUnit(place->unitTypePrefab.TryGet(), spawnPoint, place->object().localPosition());
    AIUnit* unit = spawned ? spawned->GetComponent<AIUnit>() : nullptr;
    if (!unit) continue;
    unit->JoinFormation(formation, place);
    unit->spawnpoint = spawnPoint;
    unit->finalDestination = base;
  }
  AIUnit* leader = formation->leader.TryGet();
  // The leader is sent first, and the members follow only if it got a target. A leader without an
  // objective component's objective set counts as having none.
  if (!leader || !AssignAIMission(leader)) {
    // With nothing for its leader to go for, the group would wait where it is for ever and hold
    // the wave open: it goes back to the pool, and the formation with its last member.
    const auto members = formation->members;
    // DeSpawn takes units out of the wave, and may change the formation's member list too, hence
    // the copy.
    for (const auto& entry : members)
      if (AIUnit* member = entry.TryGet()) DeSpawn(member);
    return;
  }
  formation->SendMembersAfterLeader();
  formation->Initialize();
}

// Unlike the formation's position, the offset here is local. A spawn point at (50, 0, 0) and an
// offset of (0, 0, -10) put the unit at (50, 0, 10).
engine::SceneObject* AIAttackWaveBaseClass::SpawnUnit(engine::SceneObject* unitPrefab,
                                                      engine::SceneObject* spawnPoint,
                                                      glm::vec3 spawnOffset) {
  if (!unitPrefab || !spawnPoint) return nullptr;
  // The offset is subtracted unrotated, as the formation templates are authored.
  engine::SceneObject* spawned = InstantiateLevelObject(
      *unitPrefab, spawnPoint->position() - spawnOffset, spawnPoint->rotation());
  if (!spawned) return nullptr;
  // An object without an AIUnit is still switched on and returned, but the wave does not track it.
  // For a unit, the handlers and the count are in place before it is switched on, so that no early
  // event is missed.
  if (AIUnit* unit = spawned->GetComponent<AIUnit>()) {
    _lastSpawnedAIUnit = unit;
    unit->spawnpoint = spawnPoint;
    Subscribe(*unit);
    _activeAIUnits.emplace_back(unit);
  }
  spawned->SetActive(true);
  return spawned;
}

// Returns the wave's own list, so callers that prune it change it for all units of that kind. Null
// stands for a unit without an objective or of a kind that has no list, such as player attackers.
AIAttackWaveBaseClass::TargetList* AIAttackWaveBaseClass::RemainingTargetsFor(const AIUnit& unit) {
  const AIObjective* objective = unit.GetObjective();
  if (!objective) return nullptr;
  switch (objective->objectiveType) {
    case ObjectiveType::CargoLift:
      return &_remainingCargoLiftObjectiveTargets;
    case ObjectiveType::Boarding:
      return &_remainingBoardingObjectiveTargets;
    case ObjectiveType::BlockShippingLane:
      return &_remainingBlockShippingLaneObjectivesTargets;
    default:
      return nullptr;
  }
}

// A missing target counts as obsolete, so that pruning also clears out entries whose target is
// gone.
bool AIAttackWaveBaseClass::IsObsolete(const AIObjectiveTarget* target) {
  return !target || target->IsObsolete();
}

void AIAttackWaveBaseClass::DropObsoleteTargets(TargetList& targets) {
  std::erase_if(targets, [](const auto& entry) { return IsObsolete(entry.TryGet()); });
}

// Player attackers get the target bound in BindDependencies; the other kinds draw from their own
// list, pruned just before. False means that nothing was started. True does not promise that the
// unit accepted, as a refusal arrives through OnMissionAborted during the start.
bool AIAttackWaveBaseClass::AssignAIMission(AIUnit* aiUnit) {
  if (!aiUnit || !aiUnit->GetObjective()) return false;
  AIObjectiveTarget* target = nullptr;
  if (aiUnit->GetObjective()->objectiveType == ObjectiveType::AttackPlayer) {
    target = m_playerAsAIObjectiveTarget.TryGet();
  } else if (TargetList* remaining = RemainingTargetsFor(*aiUnit)) {
    DropObsoleteTargets(*remaining);
    if (!remaining->empty())
      target = (*remaining)[DrawTargetIndex(static_cast<int>(remaining->size()))].TryGet();
  }
  if (!target) return false;
  aiUnit->SetMissionObjective(target);
  aiUnit->StartNewMission();
  return true;
}

// Does not pass on whether the leader got a target, and the members are sent after it either way.
// SpawnFormation needs the answer, so it asks AssignAIMission itself.
void AIAttackWaveBaseClass::AssignAIMissionToFormation(Formation* formation) {
  if (!formation) return;
  AIUnit* leader = formation->leader.TryGet();
  if (!leader) return;
  AssignAIMission(leader);
  formation->SendMembersAfterLeader();
}

void AIAttackWaveBaseClass::ReAssign(AIUnit* aiUnit) {
  // Once the mission is no longer in progress, units keep whatever they were doing.
  if (!aiUnit || !MissionInProgress()) return;
  // A formation is sent as a whole through its leader, whichever member's event led here.
  if (Formation* formation = aiUnit->formation.TryGet()) {
    AssignAIMissionToFormation(formation);
  } else {
    AssignAIMission(aiUnit);
  }
}

// No new object is created: the same unit is counted as another spawned enemy and given a new
// target.
void AIAttackWaveBaseClass::ReSpawn(AIUnit* aiUnit) {
  if (LevelStats* stats = LevelSystems::LevelStats()) ++stats->numberOfEnemiesSpawned;
  ReAssign(aiUnit);
}

// The handlers come off before the object is destroyed, so this wave will not hear of the
// destruction. That is why the unit is taken off the active list by hand here.
void AIAttackWaveBaseClass::DeSpawn(AIUnit* aiUnit) {
  if (!aiUnit) return;
  Unsubscribe(*aiUnit);
  ForgetUnit(aiUnit);
  DestroyLevelObject(aiUnit->object());
}

void AIAttackWaveBaseClass::ForgetUnit(AIUnit* unit) {
  std::erase_if(_activeAIUnits, [&](const auto& entry) { return entry.Peek() == unit; });
}

void AIAttackWaveBaseClass::OnAIUnitDestroyed(AIUnit* sender) {
  ForgetUnit(sender);
  if (sender) sender->OnAIUnitDestroyed.Remove(this, &AIAttackWaveBaseClass::OnAIUnitDestroyed);
}

// The chosen behaviour applies only while targets of the unit's kind remain. Otherwise the unit
// goes home, or is removed if it is already there. A behaviour not handled below leaves the unit
// as it is.
void AIAttackWaveBaseClass::ApplyOutcome(AIUnit* unit, UnitObjectiveOutcomeBehaviour behaviour) {
  TargetList* remaining = unit ? RemainingTargetsFor(*unit) : nullptr;
  if (!remaining) return;  // player attackers are left alone
  DropObsoleteTargets(*remaining);
  if (remaining->empty()) {
    // A unit already home with nothing left to do would otherwise be sent home for ever.
    if (unit->state == AIUnit::State::BackInBase) {
      DeSpawn(unit);
    } else {
      unit->ReturnToBase();
    }
    return;
  }
  switch (behaviour) {
    case UnitObjectiveOutcomeBehaviour::ReAssign:
      ReAssign(unit);
      break;
    case UnitObjectiveOutcomeBehaviour::ReSpawn:
      ReSpawn(unit);
      break;
    case UnitObjectiveOutcomeBehaviour::DeSpawn:
      DeSpawn(unit);
      break;
    default:
      break;
  }
}

void AIAttackWaveBaseClass::OnMissionCompleted(AIUnit* sender) {
  ApplyOutcome(sender, unitMissionCompletionBehaviour);
}

void AIAttackWaveBaseClass::OnUnitEnteredIdle(AIUnit* sender) {
  ApplyOutcome(sender, unitBecameIdleBehaviour);
}

void AIAttackWaveBaseClass::OnMissionAborted(AIUnit* sender) {
  // A target that the unit's own task calls obsolete serves no unit of this wave, even while the
  // target's own test still lists it. Each such abort so takes one target off the lists, and the
  // reassignment that a refused start sets off from inside `StartNewMission` comes to an end.
  if (const AIObjective* objective = sender ? sender->GetObjective() : nullptr)
    if (objective->objectiveTargetStatus == ObjectiveTargetStatus::ObjectiveIsObsolete)
      OnAIObjectiveTargetCompleted(objective->aiObjectiveTarget.Peek());
  // Always reassigns, whatever behaviours are configured, because the aborted mission leaves the
  // unit without a task.
  ApplyOutcome(sender, UnitObjectiveOutcomeBehaviour::ReAssign);
}

// With other settings the unit simply stays at its base.
void AIAttackWaveBaseClass::OnBackInBase(AIUnit* sender) {
  if (unitHasReturnedToBaseBehaviour == UnitObjectiveOutcomeBehaviour::DeSpawn) DeSpawn(sender);
}

// The event does not say which kind of target it concerns, so all three lists are searched.
void AIAttackWaveBaseClass::OnAIObjectiveTargetCompleted(AIObjectiveTarget* target) {
  Remove(_remainingBoardingObjectiveTargets, target);
  Remove(_remainingCargoLiftObjectiveTargets, target);
  Remove(_remainingBlockShippingLaneObjectivesTargets, target);
}

// Whether it was won or lost, a finished target is no longer worth sending units to, so both
// events take it off the lists.
void AIAttackWaveBaseClass::OnAIObjectiveTargetFailed(AIObjectiveTarget* target) {
  OnAIObjectiveTargetCompleted(target);
}

}  // namespace game
