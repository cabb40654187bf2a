/*
 * Sends out helicopters one after another, limited by a total, a number in the air at once and an
 * interval between spawns. Each is given a random ship that still has cargo; when it reports back
 * it gets another ship, or is removed once no ship is worth a flight. The ships come from a list
 * shared with the convoy mission where there is one. Update watches the active helicopters and
 * moves the state machine on when none are left to send or in the air. Handlers are added at each
 * spawn and taken off by LetGo.
 */
#include "game/enemies/aircraft/pirate_helicopter_ai_mission.h"

#include <algorithm>

#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/aircraft/pirate_helicopter.h"
#include "game/enemies/aircraft/pirate_helicopter_ai.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"
#include "game/world/camera/fix_positioned_follow_camera_rig.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

constexpr float kProceduralPaceSeconds = 144;  // over difficulty squared and level

// A ship that has lost all its cargo, been boarded or sunk is no longer worth a flight, even
// while the list it is on has not caught up.
bool HasCargo(const CargoShip* ship) {
  return ship && ship->object().active() && ship->cargoLevel > 0 && !ship->boardedByPirates();
}

bool Contains(const std::vector<engine::Ref<CargoShip>>& ships, const CargoShip* ship) {
  return std::any_of(ships.begin(), ships.end(), [&](const auto& s) { return s.Peek() == ship; });
}

}  // namespace

void PirateHelicopterAIMission::Describe(engine::Type<PirateHelicopterAIMission>& type) {
  using C = PirateHelicopterAIMission;
  type.Field("missionStateFSM", &C::missionStateFSM)
      .Field("procedurallyGenerated", &C::procedurallyGenerated)
      .Field("localDifficulty", &C::localDifficulty, "1 to 3")
      .Field("spawnCounter", &C::spawnCounter, "helicopters to send")
      .Field("maxNumberSimultaneousHelicopters", &C::maxNumberSimultaneousHelicopters)
      .Field("airbourneSpawnInterval", &C::airbourneSpawnInterval, "game seconds")
      .Field("cargoShips", &C::cargoShips)
      .Field("enemyAirborneSpawnPoints", &C::enemyAirborneSpawnPoints)
      .Field("pirateHelicopterPrefab", &C::pirateHelicopterPrefab, "template")
      .Field("introCam", &C::introCam, "a fixed camera rig, inactive")
      .Field("introCamOnFirstSpawn", &C::introCamOnFirstSpawn)
      .Operation("SpawnPirateHelicopter", &C::SpawnPirateHelicopter);
}
REGISTER_COMPONENT(PirateHelicopterAIMission, engine::Component);

void PirateHelicopterAIMission::OnEnable() {
  if (!procedurallyGenerated) return;
  const GameManager* game = GameSystems::GameManager();
  ConfigureFromLevel(game ? game->currentLevelIndex : 0);
}

// Harder and later levels send more helicopters, faster and more at once. With difficulty 2 and
// level index 2 the attack is 6: six helicopters, 144 / 12 = 12 seconds apart, and 6 / 12 * 2 = 1
// at a time. With difficulty 3 and index 3 it is 12: twelve helicopters, 4 seconds apart, 9 at a
// time.
void PirateHelicopterAIMission::ConfigureFromLevel(int levelIndex) {
  const int attack = localDifficulty * (levelIndex + 1);
  spawnCounter = attack;
  // Zero would divide by zero below. The spawn counter is zero as well here when the attack is, so
  // Update treats the mission as finished.
  if (attack * localDifficulty == 0) {
    maxNumberSimultaneousHelicopters = 0;
    return;
  }
  airbourneSpawnInterval = kProceduralPaceSeconds / static_cast<float>(attack * localDifficulty);
  maxNumberSimultaneousHelicopters = static_cast<int>(engine::RoundHalfEven(
      static_cast<float>(attack) / airbourneSpawnInterval * static_cast<float>(localDifficulty)));
}

void PirateHelicopterAIMission::OnDisable() {
  _introCamera.Restore();
  // Helicopters can outlast this spawner, and their events must not call into it once it is
  // disabled. They are left flying.
  for (const auto& entry : _activePirateHelicopters)
    if (engine::SceneObject* helicopter = entry.TryGet()) LetGo(*helicopter);
}

std::vector<engine::Ref<CargoShip>>& PirateHelicopterAIMission::ShipsWithCargo() {
  // The pointer leads into the convoy mission's own member and owns nothing, so it holds only as
  // long as that component lives.
  return _cargoShipsWithCargo ? *_cargoShipsWithCargo : _ownShipsWithCargo;
}

void PirateHelicopterAIMission::Start() {
  // The convoy mission's own list, so that ships it drops are dropped here too.
  MissionManager* manager = LevelSystems::MissionManager();
  auto* convoy = manager ? manager->GetComponent<PirateAttackMission>() : nullptr;
  if (convoy) _cargoShipsWithCargo = &convoy->_cargoShipsWithCargo;
  std::vector<engine::Ref<CargoShip>>& shared = ShipsWithCargo();
  // Goes first, so that ships known only to the convoy mission are in cargoShips too. The loop
  // after it fills the shared list the other way round.
  for (const auto& ship : shared)
    if (!Contains(cargoShips, ship.Peek())) cargoShips.push_back(ship);
  // Only ships not on the list yet: the convoy mission counts the list's entries.
  for (const auto& entry : cargoShips) {
    const CargoShip* ship = entry.TryGet();
    // Checking against the shared list as it grows also keeps out a ship entered twice in
    // cargoShips.
    if (ship && !ship->boardedByPirates() && !Contains(shared, ship)) shared.push_back(entry);
  }
}

void PirateHelicopterAIMission::Update() {
  // Taken before the sweep below, so the frame that erases the last helicopter does not yet count
  // as finished; the next one does.
  allEnemiesHasBeenKilled = _activePirateHelicopters.empty();
  if (spawnCounter == 0 && allEnemiesHasBeenKilled)
    if (GameObjectStateMachine* machine = missionStateFSM.TryGet()) machine->ChangeState();
  for (auto it = _activePirateHelicopters.begin(); it != _activePirateHelicopters.end(); ++it) {
    const engine::SceneObject* helicopter = it->TryGet();
    if (!helicopter || !helicopter->active()) {
      // Erasing invalidates the iterator, so the loop ends here. Further lost helicopters are
      // erased one per frame.
      _activePirateHelicopters.erase(it);
      break;
    }
  }
  if (static_cast<int>(_activePirateHelicopters.size()) < maxNumberSimultaneousHelicopters &&
      _readyToSpawn && spawnCounter > 0)
    SpawnPirateHelicopter();
}

void PirateHelicopterAIMission::SpawnPirateHelicopter() {
  engine::SceneObject* prefab = pirateHelicopterPrefab.TryGet();
  const int points = static_cast<int>(enemyAirborneSpawnPoints.size());
  if (!prefab || points == 0) {
    engine::log::Error("{}: no helicopter template or airborne spawn point", object().name());
    // Nothing can ever be spawned, so the count is emptied: Update stops calling this on every
    // frame and can finish the mission.
    spawnCounter = 0;
    return;
  }
  // Counted before anything can fail, so a null spawn point or a failed instantiation uses up one
  // helicopter too. Neither starts the interval timer.
  --spawnCounter;
  ++spawnCount;
  // The last point is never drawn.
  const int index = engine::World::Get().random().Range(0, points - 1);
  engine::SceneObject* point = enemyAirborneSpawnPoints[index].TryGet();
  if (!point) return;
  engine::SceneObject* helicopter =
      LevelObjectBaseClass::InstantiateLevelObject(*prefab, point->position(), point->rotation());
  if (!helicopter) return;
  auto* ai = helicopter->GetComponent<PirateHelicopterAI>();
  // AssignHelicopterMission reads its home from here, so it has to be set before that call; the AI
  // clears it whenever it is disabled.
  if (ai) ai->spawnpoint = point;
  helicopter->SetActive(true);
  auto* body = helicopter->GetComponent<PirateHelicopter>();
  _lastSpawnedPirateHelicopter = body;
  // A helicopter from the pool may still carry this spawner's handlers from its last life.
  if (body) {
    body->OnEnemyBeingDestroyed.RemoveAll(this);
    body->OnEnemyBeingDestroyed.Add(this, &PirateHelicopterAIMission::OnEnemyBeingDestroyed);
  }
  if (ai) {
    ai->OnMissionCompleted.RemoveAll(this);
    ai->OnMissionCompleted.Add(this, &PirateHelicopterAIMission::OnHelicopterMissionCompleted);
  }
  // Listed before a ship is assigned. If that fails, the entry stays until Update finds the
  // helicopter gone or inactive.
  _activePirateHelicopters.emplace_back(helicopter);
  // Started even if no ship can be assigned below, which spaces out failed attempts as well. They
  // still use up the counter, so the mission comes to an end.
  StartRoutine(SpawnIntervalTimer());
  // With nothing left to take it would hover at its spawn point for ever.
  if (!AssignHelicopterMission(ai)) {
    LetGo(*helicopter);
    LevelObjectBaseClass::DestroyLevelObject(*helicopter);
    return;
  }
  // The count includes this spawn, so 1 means the first attempt; later helicopters arrive without
  // the camera.
  if (introCamOnFirstSpawn && spawnCount == 1 && introCam)
    StartRoutine(_introCamera.Play(introCam, engine::Ref<engine::SceneObject>(helicopter), false));
}

engine::Routine PirateHelicopterAIMission::SpawnIntervalTimer() {
  // Update spawns nothing while this is false, which makes the interval run from one spawn to the
  // next, however many helicopters are lost meanwhile.
  _readyToSpawn = false;
  co_await engine::Seconds(airbourneSpawnInterval);
  _readyToSpawn = true;
}

bool PirateHelicopterAIMission::AssignHelicopterMission(PirateHelicopterAI* pirateHelicopterAI) {
  std::vector<engine::Ref<CargoShip>> ships;
  // Ships not worth a flight are left out, but null entries stay in the draw. Drawing one logs a
  // warning and assigns nothing.
  for (const auto& entry : ShipsWithCargo())
    if (!entry || HasCargo(entry.TryGet())) ships.push_back(entry);
  if (!pirateHelicopterAI || ships.empty()) return false;
  // The upper bound is not drawn: three ships give 0, 1 or 2.
  const int index = engine::World::Get().random().Range(0, static_cast<int>(ships.size()));
  CargoShip* ship = ships[index].TryGet();
  if (!ship) {
    engine::log::Warning("Random Cargo Ship number : {} is null, Failed to assign Mission", index);
    return false;
  }
  // The spawn point doubles as home, so the helicopter brings its crate back to where it appeared.
  engine::SceneObject* home = pirateHelicopterAI->spawnpoint.TryGet();
  pirateHelicopterAI->SetTarget(&ship->object());
  pirateHelicopterAI->SetFinalDestination(home);
  pirateHelicopterAI->spawnpoint = home;
  pirateHelicopterAI->StartNewMission();
  return true;
}

void PirateHelicopterAIMission::OnHelicopterMissionCompleted(PirateHelicopterAI* sender) {
  if (!sender) return;
  const auto& ships = ShipsWithCargo();
  // Null entries count as no cargo here, so a list with nothing else in it sends the helicopter
  // away.
  if (std::any_of(ships.begin(), ships.end(), [](const auto& s) { return HasCargo(s.TryGet()); })) {
    // The result can be ignored: after a failed draw the helicopter is still in MissionCompleted
    // and reports again on its next physics step, which draws anew.
    AssignHelicopterMission(sender);
    return;
  }
  engine::SceneObject& helicopter = sender->object();
  // Comes before the removal, so that no handler of this spawner stays on a helicopter going back
  // to the pool.
  LetGo(helicopter);
  LevelObjectBaseClass::DestroyLevelObject(helicopter);
}

void PirateHelicopterAIMission::OnEnemyBeingDestroyed(engine::SceneObject* sender) {
  // Only the handlers go; the list entry is left to the sweep in Update.
  if (sender) LetGo(*sender);
}

// Neither removes the helicopter nor touches the active list, so callers that want it gone destroy
// it themselves.
void PirateHelicopterAIMission::LetGo(engine::SceneObject& helicopter) {
  if (auto* body = helicopter.GetComponent<PirateHelicopter>())
    body->OnEnemyBeingDestroyed.RemoveAll(this);
  if (auto* ai = helicopter.GetComponent<PirateHelicopterAI>())
    ai->OnMissionCompleted.RemoveAll(this);
}

}  // namespace game
