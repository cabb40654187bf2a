#pragma once

// The root of every level scene and the level's registry: the one place through which the
// level's own components, and the main scene's systems while a level is loaded, reach the level
// manager and the level's object tree. It finds them by their fixed object names when it is
// created, and raises `isReady` once the main scene's systems are ready and the level manager and
// the object tree report ready. Level scripts poll `isReady` before they touch the level.
//
// The static properties keep the last level's references after its scene is gone, on purpose:
// disable handlers read them while the level unloads. `instance` is the test of a live level.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/objects/pool_requirements_collector.h"
#include "game/level/objects/spawn_object_data.h"

namespace game {

class LevelManager;
class LevelObjectFactory;
class LevelObjectsHierarchy;
class LevelStats;
class MissionManager;
class PlayerObjectivesManager;
class WeatherController;

class LevelSystems : public engine::Component {
 public:
  /// The registry is complete and the level's core systems are ready.
  static inline bool isReady = false;
  /// The live registry of the loaded level, or none.
  static inline engine::Ref<LevelSystems> instance;

  bool areSubSystemsReady = false;    ///< Level manager and object tree reported ready.
  bool areDependenciesReady = false;  ///< The main scene's systems were seen ready.

  static game::LevelManager* LevelManager() { return _levelManager.TryGet(); }
  static game::LevelStats* LevelStats() { return _levelStats.TryGet(); }
  static game::MissionManager* MissionManager() { return _missionManager.TryGet(); }
  static game::PlayerObjectivesManager* PlayerObjectivesManager() {
    return _playerObjectivesManager.TryGet();
  }
  /// The level's weather, or null when it has none.
  static game::WeatherController* WeatherController() { return _weatherController.TryGet(); }
  static game::LevelObjectFactory* LevelObjectFactory() { return _levelObjectFactory.TryGet(); }
  static game::LevelObjectsHierarchy* LevelObjectsHierarchy() {
    return _levelObjectsHierarchy.TryGet();
  }

  /// The wanted pool entries of every component at or below the registry, inactive ones
  /// included; recomputed at each call.
  std::vector<SpawnObjectData> ExtractLevelObjectPoolRequirements();
  std::vector<SpawnObjectData> ExtractUIElementObjectPoolRequirements();

  static void Describe(engine::Type<LevelSystems>& type);

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine WaitForDependecies();
  void ReadyLevelSystems();
  engine::Routine WaitForSubSystemsToGetReady();
  bool CheckIfSubSystemsAreReady() const;

  static inline engine::Ref<game::LevelManager> _levelManager;
  static inline engine::Ref<game::LevelStats> _levelStats;
  static inline engine::Ref<game::MissionManager> _missionManager;
  static inline engine::Ref<game::PlayerObjectivesManager> _playerObjectivesManager;
  static inline engine::Ref<game::WeatherController> _weatherController;
  static inline engine::Ref<game::LevelObjectFactory> _levelObjectFactory;
  static inline engine::Ref<game::LevelObjectsHierarchy> _levelObjectsHierarchy;

  PoolRequirementsCollector requirements_;
};

}  // namespace game
