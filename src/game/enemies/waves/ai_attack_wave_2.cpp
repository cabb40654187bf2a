/*
 * Runs a complete attack wave as a small state machine. OnEnable looks up the mission, sets the
 * numbers and collects targets and spawn points; Update then prunes the targets, tests for the end
 * and lets the spawn mode send formations. Spawned units report back through events, and most of
 * these end in SendHomeOrReAssign, which finds the unit another target, sends it home or removes
 * it. _remainingObjectiveTargets shrinks as targets drop out, while _objectivesTargets keeps the
 * whole list for judging failure. _activeAIUnits serves both the pacing and the end test.
 */
#include "game/enemies/waves/ai_attack_wave_2.h"

#include <algorithm>
#include <array>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/ai/ai_objective.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/enemies/targets/cargo_lift_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/enemies/waves/ai_attack_wave_base_class.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/player/player_script.h"
#include "game/world/camera/fix_positioned_follow_camera_rig.h"
#include "game/world/objects/level_object_base_class.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

// Formations (and the most alive at once) by the level's place in its series of ten, rows 0 to
// 8, for difficulty 3, 2 and 1.
constexpr std::array<std::array<int, 3>, 9> kSpawnTable = {{{1, 1, 1},
                                                            {1, 1, 1},
                                                            {2, 1, 1},
                                                            {3, 2, 1},
                                                            {5, 3, 2},
                                                            {8, 5, 3},
                                                            {13, 8, 5},
                                                            {21, 13, 8},
                                                            {34, 21, 13}}};
// Same column order as the table: difficulty 3 waits 1 second, difficulty 1 waits 5.
constexpr std::array<float, 3> kIntervalByColumn = {1, 3, 5};  // seconds

}  // namespace

void AIAttackWave2::Describe(engine::Type<AIAttackWave2>& type) {
  using W = AIAttackWave2;
  type.Field("debug", &W::debug)
      .Field("justDisableOnFinish", &W::justDisableOnFinish)
      .Field("objectiveSource", &W::objectiveSource)
      .Field("state", &W::state)
      .Field("spawnMode", &W::spawnMode)
      .Field("attackType", &W::attackType)
      .Field("completionCondition", &W::completionCondition)
      .Field("procedurallyGenerated", &W::procedurallyGenerated)
      .Field("localDifficulty", &W::localDifficulty, "1 to 3")
      .Field("numberOfFormationsToSpawn", &W::numberOfFormationsToSpawn)
      .Field("maxNumberSimultaneousAIUnits", &W::maxNumberSimultaneousAIUnits)
      .Field("minNumberSimultaneousAIUnits", &W::minNumberSimultaneousAIUnits)
      .Field("spawnInterval", &W::spawnInterval, "game seconds")
      .Field("_objectivesTargets", &W::_objectivesTargets)
      .Field("spawnPoints", &W::spawnPoints)
      .Field("formationPrefab", &W::formationPrefab, "template")
      .Field("introCam", &W::introCam, "a fixed camera rig, inactive")
      .Field("introCamOnFirstSpawn", &W::introCamOnFirstSpawn)
      .Operation("SpawnWave", &W::SpawnWave)
      .Operation("DestroyAttackWave", &W::DestroyAttackWave);
}
REGISTER_COMPONENT(AIAttackWave2, engine::Component);

// The mission has to be looked up first, because CollectObjectives reads the convoy and the spawn
// points from it. CollectObjectives only appends to the remaining targets, so they are emptied
// here; otherwise a wave switched on again would list them twice.
void AIAttackWave2::OnEnable() {
  const engine::SceneObject* manager = engine::World::Get().Find("MissionManager");
  _mission = manager ? manager->GetComponent<Mission>() : nullptr;
  _remainingObjectiveTargets.clear();
  _activeAIUnits.clear();
  if (procedurallyGenerated) {
    const GameManager* game = GameSystems::GameManager();
    ConfigureSpawnAttributes(game ? game->currentLevelIndex : 0);
  }
  // A wave with numbers from the table still needs its targets and spawn points.
  CollectObjectives();
  state = State::InProgress;
}

// The intro may be cut short by the deactivation, so what it changed is put back here.
void AIAttackWave2::OnDisable() { _introCamera.Restore(); }

// Level 24 at difficulty 2 gives row 4 and column 1: three formations, at most three units at once
// as the pacing limit, 3 seconds apart. A level ending in 9, a negative remainder or a difficulty
// outside 1 to 3 has no cell, and the configured numbers stay.
void AIAttackWave2::ConfigureSpawnAttributes(int levelIndex) {
  const int row = levelIndex % 10;
  const int column = 3 - localDifficulty;
  if (row < 0 || row >= static_cast<int>(kSpawnTable.size()) || column < 0 || column > 2) return;
  maxNumberSimultaneousAIUnits = kSpawnTable[row][column];
  numberOfFormationsToSpawn = kSpawnTable[row][column];
  spawnInterval = kIntervalByColumn[column];
}

// With ManualConfiguration the configured targets are used as they are. The two other sources
// replace them.
void AIAttackWave2::CollectObjectives() {
  if (objectiveSource == ObjectiveSource::PlayerIsObjective) {
    _objectivesTargets.clear();
    if (engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject())
      _objectivesTargets.emplace_back(vehicle->GetComponent<AIObjectiveTarget>());
  } else if (objectiveSource == ObjectiveSource::UseMissionManager) {
    _objectivesTargets.clear();
    const auto* convoy =
        _mission ? _mission->object().GetComponent<PirateAttackMission>() : nullptr;
    if (convoy)
      for (const auto& entry : convoy->cargoShips) {
        const CargoShip* ship = entry.TryGet();
        if (!ship) continue;
        // The attack kind picks which of a ship's targets counts. For the other kinds the convoy
        // adds nothing; the list stays empty, and a wave without targets completes instead of
        // failing.
        if (attackType == AttackType::Boarding)
          _objectivesTargets.emplace_back(ship->GetComponent<BoardingObjectiveTarget>());
        if (attackType == AttackType::CargoLift)
          _objectivesTargets.emplace_back(ship->GetComponent<CargoLiftObjectiveTarget>());
      }
  }
  for (const auto& target : _objectivesTargets)
    if (target) _remainingObjectiveTargets.push_back(target);
  const Mission* mission = _mission.TryGet();
  // The configured spawn points survive only when there is no mission; otherwise they are replaced
  // according to the attack kind.
  if (!mission) return;
  if (attackType == AttackType::AttackPlayer || attackType == AttackType::Boarding) {
    spawnPoints = mission->surfaceSpawnpoints;
  } else if (attackType == AttackType::CargoLift) {
    spawnPoints = mission->airbourneSpawnpoints;
  } else {
    spawnPoints.clear();
  }
}

void AIAttackWave2::Update() {
  if (state == State::InProgress)
    InProgressStep();
  else if (state == State::Completed || state == State::Failed)
    AIAttackWaveBaseClass::StepEndedWave(*this, state == State::Failed, justDisableOnFinish);
}

// The wave fails the level when the pirates have completed every one of its targets. Targets
// that are done with in another way (a ship sunk, a target switched off, the player's vehicle
// gone) leave the list too, so that no unit is sent to them, but the pirates have won nothing
// there: they fail nothing.
void AIAttackWave2::CheckObjectives() {
  // Pruning comes first, since the test for an empty list below depends on it. An entry whose
  // target no longer exists goes as well.
  std::erase_if(_remainingObjectiveTargets, [](const auto& entry) {
    const AIObjectiveTarget* target = entry.TryGet();
    return !target || target->IsObsolete();
  });
  allObjectivesComplete = _remainingObjectiveTargets.empty();
  int listed = 0;
  int completed = 0;
  // Counts over the full list, because completed targets may already have left the remaining one.
  // With three existing targets, two completed and one obsolete for another reason, listed is 3
  // and completed is 2, so the wave does not fail. Requiring at least one listed target keeps an
  // empty list, where 0 equals 0, from counting as a defeat.
  for (const auto& entry : _objectivesTargets) {
    const AIObjectiveTarget* target = entry.TryGet();
    if (!target) continue;
    ++listed;
    if (target->objectiveTargetState == ObjectiveState::Completed) ++completed;
  }
  if (allObjectivesComplete && listed > 0 && completed == listed) state = State::Failed;
}

void AIAttackWave2::InProgressStep() {
  CheckObjectives();
  // With nothing left to attack and nothing won, no more formations set out and the wave ends.
  const bool nothingToAttack = allObjectivesComplete && state != State::Failed;
  const bool noneLeftToSpawn = numberOfFormationsToSpawn <= 0 || nothingToAttack;
  // Read before the clean-up further down, which takes out one unit per step. If the last three
  // units all went inactive without an event, three steps remove them and the fourth sees the
  // empty list and completes the wave.
  allAIUnitsDestroyed = _activeAIUnits.empty();
  if (noneLeftToSpawn && allAIUnitsDestroyed) state = State::Completed;
  // Under this condition the wave ends while its units may still be out.
  if (completionCondition == CompletionCondition::AllUnitsSpawned && noneLeftToSpawn)
    state = State::Completed;
  // Walks from the newest unit to the oldest. A reverse iterator's base lies one element further
  // on, so the base of the next one is the position of the unit itself. Erasing invalidates the
  // iterators, hence the break.
  for (auto it = _activeAIUnits.rbegin(); it != _activeAIUnits.rend(); ++it) {
    const AIUnit* unit = it->TryGet();
    if (!unit || !unit->object().active()) {
      _activeAIUnits.erase(std::next(it).base());
      break;
    }
  }
  // A state change made in this step also ends up here: failing needs all objectives complete, and
  // completing needs that or no formations left. So an ended wave sends nothing more.
  if (allObjectivesComplete || numberOfFormationsToSpawn <= 0) return;
  const int active = static_cast<int>(_activeAIUnits.size());
  switch (spawnMode) {
    case SpawnMode::MaintainMaxNumber:
      // The limit is checked against units, but a whole formation is sent. With a limit of 5 and
      // four units active, a formation of three brings the count to seven.
      if (active < maxNumberSimultaneousAIUnits && _readyToSpawn) SpawnWave();
      break;
    case SpawnMode::MaintainMinNumber:
      // Does not wait for the interval: while too few units are active, another formation sets out
      // on each step until the number to send is used up.
      if (active < minNumberSimultaneousAIUnits) {
        _readyToSpawn = true;
        SpawnWave();
      }
      break;
    case SpawnMode::FixedInterval:
      // Paced by the timer alone, however many units are still active.
      if (_readyToSpawn) {
        SpawnWave();
        StartRoutine(SpawnIntervalTimer(spawnInterval));
      }
      break;
  }
}

engine::Routine AIAttackWave2::SpawnIntervalTimer(float time) {
  _readyToSpawn = false;
  co_await engine::Seconds(time);
  _readyToSpawn = true;
}

// The formation is counted before it is created, so one that cannot be built, for want of a
// template or a spawn point, is still used up. This lets a wrongly configured wave run out instead
// of trying for ever.
void AIAttackWave2::SpawnWave() {
  --numberOfFormationsToSpawn;
  ++_numberOfSpawnedFormations;
  const int count = static_cast<int>(spawnPoints.size());
  engine::Random& random = engine::World::Get().random();
  // With two points only index 0 can come up, so drawing again until it differs would never end;
  // that is why the repeat needs three. With exactly three, the draws alternate between 0 and 1,
  // beginning with 1 because the last number starts at 0.
  int index = random.Range(0, count - 1);
  // The last point is never drawn; with three or more, never the same one twice running.
  if (count >= 3)
    while (index == _lastSpawpointNumber) index = random.Range(0, count - 1);
  _lastSpawpointNumber = index;
  SpawnFormation(formationPrefab.TryGet(), count > 0 ? spawnPoints[index].TryGet() : nullptr);
  StartRoutine(SpawnIntervalTimer(spawnInterval));
  // Comes after the spawning, which sets the unit to follow: the last one created. If the first
  // formation yields no unit, no intro is played later either, as the count has moved past 1.
  if (introCamOnFirstSpawn && _numberOfSpawnedFormations == 1 && introCam)
    if (AIUnit* unit = _lastSpawnedAIUnit.TryGet())
      StartRoutine(
          _introCamera.Play(introCam, engine::Ref<engine::SceneObject>(&unit->object()), false));
}

// Builds the formation object first, then a unit for each place that names a type, then sends the
// leader off with the others behind it. Units start at the world position of their place, so the
// formation must already stand at the spawn point.
void AIAttackWave2::SpawnFormation(engine::SceneObject* formationGameObjectType,
                                   engine::SceneObject* spawnPoint) {
  if (!formationGameObjectType) {
    engine::log::Error("SpawnFormation Exception, No Formation Prefab {}", object().name());
    return;
  }
  if (!spawnPoint) {
    engine::log::Error("SpawnFormation Exception, No spawnPoint {}", object().name());
    return;
  }
  engine::SceneObject* instance = LevelObjectBaseClass::InstantiateLevelObject(
      *formationGameObjectType, spawnPoint->position(), spawnPoint->rotation());
  if (!instance) return;
  instance->SetActive(true);
  Formation* formation = instance->GetComponent<Formation>();
  if (!formation) return;
  // The loop walks a copy, so it stays valid even if joining changes the formation's own list.
  const auto places = formation->positions;
  for (const auto& entry : places) {
    FormationPosition* place = entry.TryGet();
    if (!place || !place->unitTypePrefab) continue;
    AIUnit* unit = SpawnUnit(place->unitTypePrefab.TryGet(), spawnPoint, place->object().position(),
                             place->object().rotation());
    if (!unit) continue;
    // Joining has to come before the mission is handed out, because the leader is read from the
    // formation and the members are sent after it.
    unit->JoinFormation(formation, place);
    unit->spawnpoint = spawnPoint;
    unit->finalDestination = spawnPoint;
  }
  if (!AssignAIMissionToFormation(formation)) {
    // With nothing for its leader to go for, the group would wait where it is for ever and hold
    // the wave open: it goes back to the pool, and the formation with its last member.
    const auto members = formation->members;
    // Works on a copy, since removing a unit may take it out of the formation's member list during
    // the loop.
    for (const auto& entry : members)
      if (AIUnit* member = entry.TryGet())
        LevelObjectBaseClass::DestroyLevelObject(member->object());
    return;
  }
  formation->Initialize();
}

// Returns null when there is no type, no instance or no AIUnit on it. An instance without an
// AIUnit is not activated or tracked.
AIUnit* AIAttackWave2::SpawnUnit(engine::SceneObject* unitType, engine::SceneObject* spawnPoint,
                                 glm::vec3 position, glm::quat rotation) {
  if (!unitType) return nullptr;
  engine::SceneObject* spawned =
      LevelObjectBaseClass::InstantiateLevelObject(*unitType, position, rotation);
  AIUnit* unit = spawned ? spawned->GetComponent<AIUnit>() : nullptr;
  if (!unit) return nullptr;
  _lastSpawnedAIUnit = unit;
  unit->spawnpoint = spawnPoint;
  // Subscribed and counted before the object is switched on, so that an event raised while it
  // wakes up already reaches the wave.
  Subscribe(*unit);
  _activeAIUnits.emplace_back(unit);
  spawned->SetActive(true);
  return unit;
}

// Such a unit is steered by this wave's events but is not put in _activeAIUnits, so it neither
// counts towards the pacing limits nor holds the wave open.
void AIAttackWave2::AddRemoteSpawnedUnit(AIUnit* newUnit) {
  if (newUnit) Subscribe(*newUnit);
}

void AIAttackWave2::Subscribe(AIUnit& unit) {
  unit.OnAIUnitDestroyed.Add(this, &AIAttackWave2::OnAIUnitDestroyed);
  unit.OnMissionCompleted.Add(this, &AIAttackWave2::OnMissionCompleted);
  // Falling idle is treated like a completed mission: the unit gets another target or goes home.
  unit.OnAIUnitEnteredIdle.Add(this, &AIAttackWave2::OnMissionCompleted);
  unit.OnMissionAborted.Add(this, &AIAttackWave2::OnMissionAborted);
  // A unit that reached home is sent out again or leaves, so that none holds the wave open.
  unit.OnBackInBase.Add(this, &AIAttackWave2::OnBackInBase);
}

// True means that a target was handed over, not that the unit accepted it. A refused start comes
// back through OnMissionAborted from inside StartNewMission, so the target list may have changed
// by the time this returns.
bool AIAttackWave2::AssignAIMission(AIUnit* aiUnit) {
  if (!aiUnit) return false;
  // Refreshes the list just before the draw, and may set the state to Failed while doing so.
  CheckObjectives();
  const int count = static_cast<int>(_remainingObjectiveTargets.size());
  if (count == 0) return false;
  AIObjectiveTarget* target =
      _remainingObjectiveTargets[AIAttackWaveBaseClass::DrawTargetIndex(count)].TryGet();
  if (!target) return false;
  aiUnit->SetMissionObjective(target);
  aiUnit->StartNewMission();
  return true;
}

// Only the leader is given a target; the others follow it. Without a target for the leader nobody
// is sent.
bool AIAttackWave2::AssignAIMissionToFormation(Formation* formation) {
  AIUnit* leader = formation ? formation->leader.TryGet() : nullptr;
  if (!leader || !AssignAIMission(leader)) return false;
  formation->SendMembersAfterLeader();
  return true;
}

void AIAttackWave2::ReAssign(AIUnit* aiUnit) {
  if (!aiUnit) return;
  engine::log::Info("AIAttackWave is ReAssiging: {}", aiUnit->object().name());
  CheckObjectives();
  // An event from one member sends the whole formation out again through its leader.
  if (Formation* formation = aiUnit->formation.TryGet()) {
    AssignAIMissionToFormation(formation);
  } else {
    AssignAIMission(aiUnit);
  }
}

// A unit sent home with an empty list comes back here through OnBackInBase, now in state
// BackInBase, and is then removed. If targets remain, a unit that is home goes out again.
void AIAttackWave2::SendHomeOrReAssign(AIUnit* unit) {
  if (!unit) return;
  CheckObjectives();
  if (!_remainingObjectiveTargets.empty()) {
    ReAssign(unit);
  } else if (unit->state == AIUnit::State::BackInBase) {
    // Home with nothing left to do: sending it home again would never end.
    LevelObjectBaseClass::DestroyLevelObject(unit->object());
  } else {
    unit->ReturnToBase();
  }
}

void AIAttackWave2::OnMissionCompleted(AIUnit* sender) { SendHomeOrReAssign(sender); }

void AIAttackWave2::OnMissionAborted(AIUnit* sender) {
  // A target that the unit's own task calls obsolete serves none of this wave's units, even while
  // the target's own test still lists it: each such abort takes one target off the list, so that
  // a start refused from inside the reassignment does not set off another one for ever.
  if (const AIObjective* objective = sender ? sender->GetObjective() : nullptr)
    if (objective->objectiveTargetStatus == ObjectiveTargetStatus::ObjectiveIsObsolete) {
      const AIObjectiveTarget* refused = objective->aiObjectiveTarget.Peek();
      // Compares identity only; neither target is dereferenced.
      std::erase_if(_remainingObjectiveTargets,
                    [&](const auto& entry) { return entry.Peek() == refused; });
    }
  SendHomeOrReAssign(sender);
}

void AIAttackWave2::OnBackInBase(AIUnit* sender) { SendHomeOrReAssign(sender); }

void AIAttackWave2::OnAIUnitDestroyed(AIUnit* sender) {
  if (debug && sender)
    engine::log::Debug("knows that the ai unit with the name: {} was destroyed",
                       sender->object().name());
  // A remotely spawned unit is not on this list, so for it nothing is erased.
  std::erase_if(_activeAIUnits, [&](const auto& entry) { return entry.Peek() == sender; });
  if (sender) sender->OnAIUnitDestroyed.Remove(this, &AIAttackWave2::OnAIUnitDestroyed);
}

}  // namespace game
