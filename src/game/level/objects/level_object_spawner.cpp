/*
 * Spawns a template by the chosen behaviour when the level enters play. Level state changes set
 * `spawnerState`, and the two looping routines test it between waits, so turning it Idle is what
 * ends them.
 */
#include "game/level/objects/level_object_spawner.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void LevelObjectSpawner::Describe(engine::Type<LevelObjectSpawner>& type) {
  type.Field("objectToSpawn", &LevelObjectSpawner::objectToSpawn, "the template to spawn")
      .Field("spawningInterwal", &LevelObjectSpawner::spawningInterwal, "game seconds")
      .Field("spawnBehaviour", &LevelObjectSpawner::spawnBehaviour, "Once, OneAtATime or Interval");
}
REGISTER_COMPONENT(LevelObjectSpawner, SpawnerBaseClass);

void LevelObjectSpawner::Start() {
  subscribed_ = true;
  LevelManager::OnLevelStateChanged.Add(this, &LevelObjectSpawner::OnLevelStateChanged);
}

void LevelObjectSpawner::OnDisable() {
  // Start runs once, so a later enabling does not listen again.
  if (!subscribed_) return;
  subscribed_ = false;
  LevelManager::OnLevelStateChanged.Remove(this, &LevelObjectSpawner::OnLevelStateChanged);
}

void LevelObjectSpawner::OnLevelStateChanged(LevelState newLevelState) {
  // Kept before it is overwritten, because Paused followed by Ingame is a resume, while Ingame
  // after another state starts spawning.
  const LevelState previous = lastLevelState_;
  lastLevelState_ = newLevelState;
  // Time stands still while paused; the routines hold and go on at the resume.
  if (newLevelState == LevelState::Paused) return;
  if (newLevelState == LevelState::Ingame) {
    if (previous == LevelState::Paused) return;
    // Has to be set before StartSpawning: the routines test it on entering their loops and would
    // otherwise end without spawning.
    spawnerState = SpawnerState::Active;
    StartSpawning();
    return;
  }
  spawnerState = SpawnerState::Idle;
}

void LevelObjectSpawner::StartSpawning() {
  switch (spawnBehaviour) {
    case SpawnBehaviour::Once:
      Spawn();
      spawnerState = SpawnerState::Idle;
      break;
    case SpawnBehaviour::OneAtATime:
      StartRoutine(OneAtATimeSpawning());
      break;
    case SpawnBehaviour::Interval:
      StartRoutine(IntervalSpawning());
      break;
  }
}

void LevelObjectSpawner::Spawn() {
  if (!objectToSpawn) return;
  _spawnedObject = InstantiateLevelObject(*objectToSpawn, object().position(), object().rotation());
}

// Waits before each spawn, so an interval of 5 gives instances about 5, 10 and 15 game seconds
// after the start.
engine::Routine LevelObjectSpawner::IntervalSpawning() {
  while (spawnerState == SpawnerState::Active) {
    co_await engine::Seconds(spawningInterwal);
    // A spawn that was waiting when the spawner turned idle still happens.
    Spawn();
  }
  co_await engine::NextFrame();
}

engine::Routine LevelObjectSpawner::OneAtATimeSpawning() {
  engine::log::Info("OneAtATimeSpawningCoroutine");
  while (spawnerState == SpawnerState::Active) {
    // An interval of 4 means a check every 5 seconds, the first instance included; the added
    // second keeps a wait between checks even at interval 0.
    co_await engine::Seconds(spawningInterwal + 1);
    // A deactivated instance counts as gone, just as a missing one does.
    if (!_spawnedObject || !_spawnedObject->active()) Spawn();
  }
}

}  // namespace game
