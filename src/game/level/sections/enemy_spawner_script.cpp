/*
 * Creates pooled enemies at its own position, prompted in three ways: by a trigger's group event,
 * by its own enabling, or by an operation called by name. All of them end in SpawnEnemy, which
 * counts the spawns, but only the event path checks that count against the maximum. Self-spawns go
 * through a delay routine first, and chance spawns draw against the level difficulty before that.
 * The event subscription lasts from OnEnable to OnDisable.
 */
#include "game/level/sections/enemy_spawner_script.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/level/builder/level_difficulty_system.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/registry/level_systems.h"
#include "game/level/sections/enemy_spawn_trigger_script.h"

namespace game {

namespace {
constexpr int kPercent = 100;
}  // namespace

void EnemySpawnerScript::Describe(engine::Type<EnemySpawnerScript>& type) {
  using E = EnemySpawnerScript;
  type.Field("debug", &E::debug)
      .Field("spawnOnOnEnable", &E::spawnOnOnEnable, "try to spawn at each enabling")
      .Field("numberOfFramesDelay", &E::numberOfFramesDelay, "frames before a self-spawn")
      .Field("useLevelDifficultySystem", &E::useLevelDifficultySystem)
      .Field("useSpawnProbality", &E::useSpawnProbality, "enable-time spawns are by chance")
      .Field("spawnProbality", &E::spawnProbality)
      .Field("disableEnemyWhenDisabled", &E::disableEnemyWhenDisabled)
      .Field("enemyType", &E::enemyType, "the enemy template")
      .Field("hierarchyHomeGO", &E::hierarchyHomeGO, "empty: the object Enemies")
      .Field("spawnGroup", &E::spawnGroup)
      .Field("maximumNumberOfSpawns", &E::maximumNumberOfSpawns, "group spawns past the first")
      .Operation("SpawnEnemy", &E::SpawnEnemy)
      .Operation("SelfSpawn", &E::SelfSpawn);
}
REGISTER_COMPONENT(EnemySpawnerScript, engine::Component);

void EnemySpawnerScript::OnCreate() {
  if (!hierarchyHomeGO) hierarchyHomeGO = engine::World::Get().Find("Enemies");
}

void EnemySpawnerScript::OnEnable() {
  // The lookup is repeated at later enablings as long as no difficulty system has been found.
  if (!_levelDifficultySystem && useLevelDifficultySystem)
    if (engine::SceneObject* difficulty = engine::World::Get().Find("LevelDifficultySystem"))
      _levelDifficultySystem = difficulty->GetComponent<LevelDifficultySystem>();
  _thisTransform = &object();
  EnemySpawnTriggerScript::OnSpawnEnemiesEvent.Add(this, &EnemySpawnerScript::OnSpawnEnemiesEvent);
  // The limit on group spawns counts per enabling, so switching the spawner off and on makes the
  // full number available again.
  _currentSpawnCount = 0;
  if (!spawnOnOnEnable) return;
  if (!useSpawnProbality)
    SelfSpawn();
  else if (useLevelDifficultySystem)
    SpawnWithDifficultyAsChance();
}

void EnemySpawnerScript::OnDisable() {
  EnemySpawnTriggerScript::OnSpawnEnemiesEvent.Remove(this,
                                                      &EnemySpawnerScript::OnSpawnEnemiesEvent);
  // Without this option the spawned enemy outlives the disabling and the reference to it is kept.
  if (!disableEnemyWhenDisabled) return;
  if (LevelObjectFactory* factory = LevelSystems::LevelObjectFactory())
    factory->DestroyPooled(_spawnedEnemy.TryGet());
  _spawnedEnemy = {};
}

void EnemySpawnerScript::SelfSpawn() { StartRoutine(Timer()); }

engine::Routine EnemySpawnerScript::Timer() {
  // The delay is set in frames but waited for in seconds, worked out once from the smoothed frame
  // time: 30 frames at 0.02 s give 0.6 s, even if the frame rate changes meanwhile.
  co_await engine::Seconds(numberOfFramesDelay * engine::Time::smoothFrameTime());
  SpawnEnemy();
}

void EnemySpawnerScript::OnSpawnEnemiesEvent(int spawnObjectsInGroup) {
  // The comparison includes the maximum, so a maximum of 2 lets counts 0, 1 and 2 pass, which
  // makes three spawns, and 0 still allows one. Self-spawns raise the same count and use up part
  // of it.
  if (_currentSpawnCount <= maximumNumberOfSpawns && spawnObjectsInGroup == spawnGroup)
    SpawnEnemy();
}

void EnemySpawnerScript::SpawnEnemy() {
  LevelObjectFactory* factory = LevelSystems::LevelObjectFactory();
  if (!factory || !enemyType) return;
  // Only the latest enemy is remembered, so OnDisable returns that one to the pool and leaves
  // earlier ones in the level.
  _spawnedEnemy = factory->CreatePooled(*enemyType, object().position(), object().rotation());
  if (engine::SceneObject* enemy = _spawnedEnemy.TryGet(); enemy && hierarchyHomeGO)
    enemy->SetParent(hierarchyHomeGO.TryGet());
  ++_currentSpawnCount;
}

void EnemySpawnerScript::SpawnWithDifficultyAsChance() {
  // Without a difficulty there is no chance to read, and nothing spawns.
  const LevelDifficultySystem* difficulty = _levelDifficultySystem.TryGet();
  if (!difficulty) return;
  _currentLevelDifficulty = difficulty->currentDifficultyLevel;
  // The difficulty is read as a percentage: at 30 a draw of 29 spawns and a draw of 30 does not,
  // and at 0 no draw passes.
  if (engine::World::Get().random().Range(0, kPercent) < _currentLevelDifficulty) SelfSpawn();
}

}  // namespace game
