/*
 * Builds a wave's whole spawn sequence before it is needed, then sends it out one formation at a
 * time. InitializeWave draws formation templates until the ticket budget is used up and lists the
 * objects the pool must hold for them. Enabling refills the lists of remaining targets. Spawn
 * starts a routine that walks the sequence through _sequenceIndex, an index that outlives the
 * routine, so a wave switched off midway can go on from there. Ticket use is counted per element,
 * whether or not its formation appears.
 */
#include "game/enemies/waves/ai_attack_wave_mixed.h"

#include <algorithm>
#include <array>

#include "engine/content/resources.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/ai/ai_objective.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/enemies/targets/cargo_lift_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

// One cell of the table below; ConfigureSpawnAttributes copies it over the wave's own ticket
// budget, unit maximum and spawn interval.
struct SpawnSettings {
  int tickets;
  int maximum;
  float interval;  // game seconds
};

// By the level's place in its series (rows 0 to 8) and the wave's difficulty 3, 2, 1.
constexpr std::array<std::array<SpawnSettings, 3>, 9> kSpawnTable = {{
    {{{1, 1, 1}, {1, 1, 3}, {1, 1, 5}}},
    {{{1, 1, 1}, {1, 1, 3}, {1, 1, 5}}},
    {{{2, 2, 1}, {1, 1, 3}, {1, 1, 5}}},
    {{{3, 3, 1}, {2, 2, 3}, {1, 1, 5}}},
    {{{5, 5, 1}, {3, 3, 3}, {2, 2, 5}}},
    {{{8, 8, 1}, {5, 5, 3}, {3, 3, 5}}},
    {{{13, 13, 1}, {8, 8, 3}, {5, 5, 5}}},
    {{{21, 21, 8}, {13, 13, 13}, {8, 21, 5}}},
    {{{34, 34, 13}, {21, 21, 21}, {13, 13, 5}}},
}};

constexpr const char* kAttackPrefix = "Enemies/Boats/Attack/Attack_Formation_";
constexpr const char* kBoardingPrefix = "Enemies/Boats/Boarding/Boarding_Formation_";
constexpr const char* kCargoLiftPrefix = "Enemies/Aircraft/CargoLift_Formation_";
constexpr const char* kTugboatPrefix = "Enemies/Boats/Tugboats/Tugboat_Formation_";

// Fills a working list from a configured one, leaving out empty references. The two must be
// different lists, since the destination is cleared before the source is read.
void CopyNonEmpty(const AIAttackWaveBaseClass::TargetList& from,
                  AIAttackWaveBaseClass::TargetList& to) {
  to.clear();
  for (const auto& target : from)
    if (target) to.push_back(target);
}

// The kind of the units of a formation template, read from its leader's place.
const AIObjective* LeaderObjective(const engine::SceneObject* formationTemplate) {
  // Each link from template to objective may be absent, and any gap gives null.
  // SpawnElementInSequence then skips its check for remaining targets and goes on to spawn.
  const Formation* formation =
      formationTemplate ? formationTemplate->GetComponent<Formation>() : nullptr;
  if (!formation || formation->positions.empty()) return nullptr;
  const FormationPosition* place = formation->positions.front().TryGet();
  const engine::SceneObject* unit = place ? place->unitTypePrefab.TryGet() : nullptr;
  return unit ? unit->GetComponentInChildren<AIObjective>(true) : nullptr;
}

}  // namespace

void AIAttackWaveMixed::Describe(engine::Type<AIAttackWaveMixed>& type) {
  type.Field("attackType", &AIAttackWaveMixed::attackType)
      .Field("waveSpawnSequence", &AIAttackWaveMixed::waveSpawnSequence)
      .Field("WaveSpawnElementAttributes", &AIAttackWaveMixed::WaveSpawnElementAttributes);
}
REGISTER_COMPONENT(AIAttackWaveMixed, AIAttackWaveBaseClass);

void AIAttackWaveMixed::OnEnable() {
  // The remaining lists must be filled before the base is enabled, because that may already call
  // Spawn, which gives up when it finds no targets. Refilling also brings back targets dropped
  // earlier, until the next check drops the obsolete ones again.
  InitializeObjectives();
  AIAttackWaveBaseClass::OnEnable();
  // A wave switched off in the middle of its sequence carries on where it stopped, with one
  // spawner: the base's enabling may have started it already, and one whose component alone was
  // switched off runs on.
  if (sequenceRunning() && _sequenceIndex < static_cast<int>(waveSpawnSequence.size()))
    StartSequenceSpawner();
}

void AIAttackWaveMixed::OnDisable() { AIAttackWaveBaseClass::OnDisable(); }

void AIAttackWaveMixed::ConfigureWaveAttributes() {
  const GameManager* game = GameSystems::GameManager();
  if (game) ConfigureSpawnAttributes(game->currentLevelIndex);
}

// Replaces the configured budget and pace with a table cell. Level index 14 at difficulty 2 gives
// row 4, column 1: 3 tickets, at most 3 units, 3 seconds. Level indexes ending in 9, negative ones
// and difficulties outside 1 to 3 keep the configured values. The sequence follows whatever budget
// is set when InitializeWave runs; a later call does not rebuild it.
void AIAttackWaveMixed::ConfigureSpawnAttributes(int levelIndex) {
  const int row = levelIndex % 10;
  const int column = 3 - localDifficulty;
  if (row < 0 || row >= static_cast<int>(kSpawnTable.size()) || column < 0 || column > 2) return;
  const SpawnSettings& cell = kSpawnTable[row][column];
  spawnTicketAllocation = cell.tickets;
  maxNumberSimultaneousAIUnits = cell.maximum;
  spawnInterval = cell.interval;
}

void AIAttackWaveMixed::InitializeWave() {
  // The sequence must exist before the pool requirements, which are read from it. Spawn does
  // nothing until the ready flag below is set.
  GenerateSpawnSequence(spawnTicketAllocation);
  GenerateLevelObjectRequiremnts();
  _readyToSpawnSequence = true;
  _initialized = true;
}

int AIAttackWaveMixed::GetRandomFormationSize(int minSize, int maxSize) {
  // Range leaves out its upper bound, so the added 1 lets maxSize itself be drawn: 2 and 4 give 2,
  // 3 or 4.
  return engine::World::Get().random().Range(minSize, maxSize + 1);
}

std::string AIAttackWaveMixed::GetFormationPrefabName(int formationSize) {
  const char* prefix = kAttackPrefix;
  switch (attackType) {
    case AttackType::AttackPlayer:
      prefix = kAttackPrefix;
      break;
    case AttackType::Boarding:
      prefix = kBoardingPrefix;
      break;
    case AttackType::CargoLift:
    case AttackType::UsePrefab:
      prefix = kCargoLiftPrefix;
      break;
    case AttackType::BlockShippingLane:
      prefix = kTugboatPrefix;
      break;
    // Each call draws one of three kinds anew, so two calls for the same element may name
    // different templates; callers must keep the result. Tugboats are not among the kinds drawn.
    case AttackType::Mixed: {
      constexpr std::array<const char*, 3> kMixed = {kCargoLiftPrefix, kBoardingPrefix,
                                                     kAttackPrefix};
      prefix = kMixed[engine::World::Get().random().Range(0, 3)];
      break;
    }
  }
  // A boarding formation of 3 becomes "Enemies/Boats/Boarding/Boarding_Formation_3x". A template
  // has to exist under that exact path for every size the wave can draw.
  return fmt::format("{}{}x", prefix, formationSize);
}

// Appends elements until their tickets cover the budget. The last one is not trimmed, so the total
// can exceed it: with a budget of 5 and two draws of 3, the sequence holds 6 tickets.
void AIAttackWaveMixed::GenerateSpawnSequence(int spawnTickets) {
  while (spawnTickets > 0) {
    const int size = attackType == AttackType::AttackPlayer
                         ? 1
                         : GetRandomFormationSize(WaveSpawnElementAttributes.minFormationsSize,
                                                  WaveSpawnElementAttributes.maxFormationSize);
    // A size below one would never use up the budget.
    const int tickets = std::max(1, size);
    const std::string path = GetFormationPrefabName(size);
    engine::SceneObject* formationTemplate = engine::Resources::LoadTemplate(path);
    const Formation* formation =
        formationTemplate ? formationTemplate->GetComponent<Formation>() : nullptr;
    if (!formation) {
      // Its tickets are spent all the same, so that the wave can end.
      engine::log::Error("{}: no formation template at {}", object().name(), path);
      // An element without a template still takes its turn in the sequence; SpawnElementInSequence
      // counts its tickets and spawns nothing.
      waveSpawnSequence.emplace_back(nullptr, tickets, 0);
    } else {
      waveSpawnSequence.emplace_back(formationTemplate, tickets,
                                     GenerateRandomSpawnpointIndex(*formation));
    }
    spawnTickets -= tickets;
  }
}

void AIAttackWaveMixed::GenerateLevelObjectRequiremnts() {
  m_levelObjectPoolRequirements.clear();
  for (const WaveSpawnSequenceElement& element : waveSpawnSequence) {
    engine::SceneObject* formationTemplate = element.formationPrefab.TryGet();
    if (!formationTemplate) continue;
    // One entry is added per element and one per filled place, and repeats are not merged. Two
    // elements using the same formation of 3 units give 2 formation entries and 6 unit entries.
    m_levelObjectPoolRequirements.emplace_back(formationTemplate, 1);
    if (const Formation* formation = formationTemplate->GetComponent<Formation>())
      for (const auto& entry : formation->positions)
        if (const FormationPosition* place = entry.TryGet(); place && place->unitTypePrefab)
          m_levelObjectPoolRequirements.emplace_back(place->unitTypePrefab, 1);
  }
}

void AIAttackWaveMixed::InitializeObjectives() {
  if (objectiveSource == ObjectiveSource::UseMissionManager) CollectConvoyTargets();
  CopyNonEmpty(boardingObjectivesTargets, _remainingBoardingObjectiveTargets);
  CopyNonEmpty(cargoLiftObjectivesTargets, _remainingCargoLiftObjectiveTargets);
  CopyNonEmpty(blockShippingLaneObjectiveTargets, _remainingBlockShippingLaneObjectivesTargets);
}

void AIAttackWaveMixed::CollectConvoyTargets() {
  // The configured lists are emptied before the mission is looked up, so without a pirate attack
  // mission this wave has no boarding or cargo lift targets. The shipping lane list is left as
  // configured.
  boardingObjectivesTargets.clear();
  cargoLiftObjectivesTargets.clear();
  const MissionManager* manager = LevelSystems::MissionManager();
  const auto* mission = manager ? manager->GetComponent<PirateAttackMission>() : nullptr;
  if (!mission) return;
  for (const auto& entry : mission->cargoShips) {
    const CargoShip* ship = entry.TryGet();
    if (!ship) continue;
    // A ship may lack either component; the empty reference this adds is filtered out when
    // InitializeObjectives copies the lists.
    boardingObjectivesTargets.emplace_back(ship->GetComponent<BoardingObjectiveTarget>());
    cargoLiftObjectivesTargets.emplace_back(ship->GetComponent<CargoLiftObjectiveTarget>());
  }
}

bool AIAttackWaveMixed::CheckIfAnyObjectiveTargetsRemain() {
  // Pruning is a lasting side effect, not just part of the answer: SpawnElementInSequence later
  // reads the same lists to decide which formations of a mixed wave to skip.
  DropObsoleteTargets(_remainingBoardingObjectiveTargets);
  DropObsoleteTargets(_remainingCargoLiftObjectiveTargets);
  DropObsoleteTargets(_remainingBlockShippingLaneObjectivesTargets);
  switch (attackType) {
    case AttackType::AttackPlayer:
      return true;
    case AttackType::Boarding:
      return !_remainingBoardingObjectiveTargets.empty();
    case AttackType::CargoLift:
    case AttackType::UsePrefab:
      return !_remainingCargoLiftObjectiveTargets.empty();
    case AttackType::BlockShippingLane:
      return !_remainingBlockShippingLaneObjectivesTargets.empty();
    case AttackType::Mixed:
      return !_remainingBoardingObjectiveTargets.empty() ||
             !_remainingCargoLiftObjectiveTargets.empty() || m_playerAsAIObjectiveTarget;
  }
  return false;
}

void AIAttackWaveMixed::Spawn() {
  // When no targets remain the ready flag stays set, so a later call can still start the sequence.
  // Once started, the flag is cleared and further calls do not rewind it.
  if (!_readyToSpawnSequence || !CheckIfAnyObjectiveTargetsRemain()) return;
  _sequenceIndex = 0;
  _readyToSpawnSequence = false;
  StartSequenceSpawner();
}

void AIAttackWaveMixed::StartSequenceSpawner() {
  // A wave told to spawn while switched off sets its sequence going once it is enabled.
  if (!object().active()) return;
  // Two routines at once would both advance _sequenceIndex and share out the elements between
  // them, so a running one is left alone.
  if (m_sequenceSpawner && engine::World::Get().scheduler().IsRunning(m_sequenceSpawner)) return;
  m_sequenceSpawner = StartRoutine(SequenceSpawner());
}

engine::Routine AIAttackWaveMixed::SequenceSpawner() {
  while (_sequenceIndex < static_cast<int>(waveSpawnSequence.size())) {
    // A completed wave sends no more units out.
    if (state != State::InProgress) co_return;
    if (_readyToSpawn) {
      const WaveSpawnSequenceElement element = waveSpawnSequence[_sequenceIndex];
      // Moved on before the spawn, so a sequence resumed after an interruption continues with the
      // next element instead of repeating this one. It also makes index 1 below mean the first
      // element.
      ++_sequenceIndex;
      SpawnElementInSequence(element);
      if (_sequenceIndex == 1 && introCamOnFirstSpawn) StartIntroCamera(true);
      StartSpawnIntervalTimer(spawnInterval);
    }
    // Waiting a frame on every pass means at most one element goes out per frame, and that
    // _readyToSpawn is polled rather than awaited.
    co_await engine::NextFrame();
  }
  // Once the sequence is out, its budget is spent, even when the table raised the budget above
  // the sequence built before it.
  _numberOfSpawnTicketsUsed = std::max(_numberOfSpawnTicketsUsed, spawnTicketAllocation);
  co_await engine::NextFrame();
}

void AIAttackWaveMixed::SpawnElementInSequence(const WaveSpawnSequenceElement& element) {
  // Tickets are counted before any of the early returns below, so a skipped formation still uses
  // up its share of the budget.
  _numberOfSpawnTicketsUsed += element.totalTicketValue;
  _lastSpawpointNumber = element.spawnPointIndex;
  engine::SceneObject* formationTemplate = element.formationPrefab.TryGet();
  if (!formationTemplate) return;
  // A mixed wave skips formations whose kind has nothing left to attack.
  if (const AIObjective* objective = LeaderObjective(formationTemplate)) {
    const bool attacksPlayer = objective->objectiveType == ObjectiveType::AttackPlayer;
    if (attackType == AttackType::Mixed && !attacksPlayer) {
      // Any kind other than player attack or boarding is judged by the cargo lift list.
      const TargetList& left = objective->objectiveType == ObjectiveType::Boarding
                                   ? _remainingBoardingObjectiveTargets
                                   : _remainingCargoLiftObjectiveTargets;
      if (left.empty()) return;
    }
  }
  const Formation* formation = formationTemplate->GetComponent<Formation>();
  engine::SceneObject* spawnPoint = formation ? GetRandomSpawnpoint(*formation) : nullptr;
  if (!spawnPoint) return;
  SpawnFormation(formationTemplate, spawnPoint);
}

// Returns the wave's own list, which may be empty; null means that the formation type has no list
// at all.
const AIAttackWaveBaseClass::PointList* AIAttackWaveMixed::SpawnPointsFor(
    const Formation& formation) const {
  if (formation.formationType == FormationType::Sea) return &surfaceSpawnPoints;
  if (formation.formationType == FormationType::Air) return &airborneSpawnPoints;
  return nullptr;
}

int AIAttackWaveMixed::GenerateRandomSpawnpointIndex(const Formation& formation) {
  const PointList* points = SpawnPointsFor(formation);
  if (!points) {
    engine::log::Error(" GenerateRandomSpawnpointIndex Error, for formationType: {}",
                       engine::EnumName(formation.formationType));
    engine::log::Error(" GenerateRandomSpawnpointIndex Error, Out of Range");
    return -1;
  }
  const int count = static_cast<int>(points->size());
  if (count == 0) {
    engine::log::Error(" GenerateRandomSpawnpointIndex Error, Out of Range");
    return -1;
  }
  // Point 0 follows every other point, and after point 0 one of the others is drawn. Four points
  // may give 0, 2, 0, 3, so the first is used every second time; a single point always gives 0.
  // Sea and air formations share this memory.
  int index = 0;
  if (count > 1 && m_previouslyGeneratedSpawnPointIndex == 0)
    index = engine::World::Get().random().Range(1, count);
  m_previouslyGeneratedSpawnPointIndex = index;
  return index;
}

// Every call draws again and advances the alternation. The result is null when there is no list,
// the list is empty or the chosen point's object has gone, and the caller then spawns nothing.
engine::SceneObject* AIAttackWaveMixed::GetRandomSpawnpoint(const Formation& formation) {
  const int index = GenerateRandomSpawnpointIndex(formation);
  const PointList* points = SpawnPointsFor(formation);
  if (index < 0 || !points) return nullptr;
  return (*points)[index].TryGet();
}

}  // namespace game
