#pragma once

// A point where one enemy appears: when its spawn group is announced (a limited number of
// times per enabling), when it is enabled (with the level's difficulty as its chance), or when
// asked.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class LevelDifficultySystem;

class EnemySpawnerScript : public engine::Component {
 public:
  bool debug = false;
  bool spawnOnOnEnable = false;
  int numberOfFramesDelay = 0;  ///< Frames of the smoothed frame time before a self-spawn.
  bool useLevelDifficultySystem = true;
  engine::Ref<LevelDifficultySystem> _levelDifficultySystem;
  int _currentLevelDifficulty = 0;
  bool useSpawnProbality = true;
  float spawnProbality = 0;
  bool disableEnemyWhenDisabled = false;
  engine::Ref<engine::SceneObject> enemyType;  ///< A template.
  engine::Ref<engine::SceneObject> _spawnedEnemy;
  engine::Ref<engine::SceneObject> _thisTransform;
  engine::Ref<engine::SceneObject> hierarchyHomeGO;  ///< Empty: the object "Enemies".
  int spawnGroup = 0;
  int maximumNumberOfSpawns = 0;
  int _currentSpawnCount = 0;

  void SpawnEnemy();
  void SelfSpawn();

  static void Describe(engine::Type<EnemySpawnerScript>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSpawnEnemiesEvent(int spawnObjectsInGroup);
  void SpawnWithDifficultyAsChance();
  engine::Routine Timer();
};

}  // namespace game
