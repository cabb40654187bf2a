#pragma once

// Spawns a template at its own pose once play starts: once, one at a time (a new one only when
// the last is gone), or at an interval. A pause and its resume only hold and continue it: the
// spawner neither spawns again nor starts a second routine then. It stops when the level leaves
// play for its end.

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/flow/level_manager.h"
#include "game/level/objects/spawner_base_class.h"

namespace game {

class LevelObjectSpawner : public SpawnerBaseClass {
 public:
  enum class SpawnerState { Idle = 0, Active = 1 };
  enum class SpawnBehaviour { Once = 0, OneAtATime = 1, Interval = 2 };

  engine::Ref<engine::SceneObject> objectToSpawn;   ///< A template.
  float spawningInterwal = 0;                       ///< Game seconds.
  engine::Ref<engine::SceneObject> _spawnedObject;  ///< The last instance.
  SpawnBehaviour spawnBehaviour = SpawnBehaviour::Once;
  SpawnerState spawnerState = SpawnerState::Idle;

  static void Describe(engine::Type<LevelObjectSpawner>& type);

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void OnLevelStateChanged(LevelState newLevelState);
  void StartSpawning();
  void Spawn();
  engine::Routine IntervalSpawning();
  engine::Routine OneAtATimeSpawning();

  bool subscribed_ = false;
  LevelState lastLevelState_ = LevelState::Initialize;
};
ENUM_NAMES(LevelObjectSpawner::SpawnerState, Idle, Active);
ENUM_NAMES(LevelObjectSpawner::SpawnBehaviour, Once, OneAtATime, Interval);

}  // namespace game
