/*
 * Binds a level's core components into static references when the level root is created, then
 * raises a static ready flag in two waits. The first routine polls the main scene's systems every
 * frame; once they are up it starts a second, which polls the level manager and the object tree.
 * Scripts elsewhere see just the outcome, through `isReady` and the static getters. Disabling the
 * root lowers the flag and drops the instance, while the other references stay.
 */
#include "game/level/registry/level_systems.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/objects/level_objects_hierarchy.h"
#include "game/level/stats/level_stats.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/world/weather/weather_controller.h"

namespace game {

void LevelSystems::Describe(engine::Type<LevelSystems>& type) {
  type.Field("areSubSystemsReady", &LevelSystems::areSubSystemsReady,
             "level manager and object tree reported ready")
      .Field("areDependenciesReady", &LevelSystems::areDependenciesReady,
             "the main scene's systems were seen ready");
}
REGISTER_COMPONENT(LevelSystems, engine::Component);

void LevelSystems::OnCreate() {
  instance = this;
  engine::World& world = engine::World::Get();

  engine::SceneObject* manager = world.Find("LevelManager");
  _levelManager = manager ? manager->GetComponent<game::LevelManager>() : nullptr;
  // The stats sit on the level manager's own object, so a level without a manager gets null for
  // both. The objectives manager below hangs on the mission manager in the same way.
  _levelStats = _levelManager ? _levelManager->GetComponent<game::LevelStats>() : nullptr;
  engine::SceneObject* missions = world.Find("MissionManager");
  _missionManager = missions ? missions->GetComponent<game::MissionManager>() : nullptr;
  _playerObjectivesManager =
      _missionManager ? _missionManager->GetComponent<game::PlayerObjectivesManager>() : nullptr;
  _weatherController = GetComponentInChildren<game::WeatherController>();

  // Made ahead of the object tree lookup, so the factory exists even when the early return below
  // is taken.
  engine::SceneObject& factory = world.CreateObject("LevelObjectFactory", &object());
  _levelObjectFactory = &factory.AddComponent<game::LevelObjectFactory>();

  engine::SceneObject* levelObjects = world.Find("LevelObjects");
  if (!levelObjects) {
    // Without it nothing can be filed and the level never becomes ready.
    engine::log::Error("{}: the level has no object named LevelObjects", object().Path());
    // The reference is static and may still hold the previous level's tree, so it has to be
    // emptied by hand before leaving.
    _levelObjectsHierarchy = nullptr;
    return;
  }
  game::LevelObjectsHierarchy* hierarchy =
      levelObjects->GetComponent<game::LevelObjectsHierarchy>();
  if (!hierarchy) {
    hierarchy = &levelObjects->AddComponent<game::LevelObjectsHierarchy>();
    engine::log::Warning("Level Has no LevelObjectsHierarchy");
  }
  _levelObjectsHierarchy = hierarchy;
}

void LevelSystems::Start() { StartRoutine(WaitForDependecies()); }

// Both members are static and would outlive this component; left set, they would make the next
// level look ready before its own waits had run.
void LevelSystems::OnDisable() {
  isReady = false;
  instance = nullptr;
}

engine::Routine LevelSystems::WaitForDependecies() {
  while (!areDependenciesReady) {
    // While the main scene is absent the flag stays false and the wait goes on.
    if (GameSystems::instance) areDependenciesReady = GameSystems::isReady;
    // Runs in the same pass that sees the dependencies ready; the loop condition then ends this
    // routine after one more frame, so the second wait is started here once.
    if (areDependenciesReady) ReadyLevelSystems();
    co_await engine::NextFrame();
  }
}

void LevelSystems::ReadyLevelSystems() {
  if (!areSubSystemsReady) StartRoutine(WaitForSubSystemsToGetReady());
}

engine::Routine LevelSystems::WaitForSubSystemsToGetReady() {
  while (!areSubSystemsReady) {
    areSubSystemsReady = CheckIfSubSystemsAreReady();
    if (areSubSystemsReady) isReady = true;
    co_await engine::NextFrame();
  }
}

// A missing manager or tree reads as not ready, so the second wait goes on instead of failing.
bool LevelSystems::CheckIfSubSystemsAreReady() const {
  game::LevelManager* manager = _levelManager.TryGet();
  game::LevelObjectsHierarchy* hierarchy = _levelObjectsHierarchy.TryGet();
  return manager && manager->isReady() && hierarchy && hierarchy->isReady();
}

std::vector<SpawnObjectData> LevelSystems::ExtractLevelObjectPoolRequirements() {
  return requirements_.LevelObjects(object());
}

std::vector<SpawnObjectData> LevelSystems::ExtractUIElementObjectPoolRequirements() {
  return requirements_.UIElements(object());
}

}  // namespace game
