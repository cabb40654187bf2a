/*
 * Brings the main scene up beside a level scene that was opened by itself, then starts that level.
 * OnEnable subscribes to the systems-ready event and loads the main scene; the event's handler
 * fills in the game manager and level loader and starts WaitForLevelReady, which enters the
 * configured state and starts the level. `state` records the step reached, and the object is
 * destroyed at the end.
 */
#include "game/core/flow/game_systems_loader.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/loading/level_loader.h"
#include "game/level/registry/level_systems.h"

namespace game {

void GameSystemsLoader::Describe(engine::Type<GameSystemsLoader>& type) {
  type.Field("levelToLoad", &GameSystemsLoader::levelToLoad,
             "when set, the game manager's first level scene file")
      .Field("gameManagerState", &GameSystemsLoader::gameManagerState,
             "game state to enter once the level is ready");
}
REGISTER_COMPONENT(GameSystemsLoader, engine::Component);

void GameSystemsLoader::OnEnable() {
  // Subscribed before the scene load, so that the event is not missed if it is raised while
  // LoadScene runs.
  GameSystems::OnGameSystemsAreReady.Add(this, &GameSystemsLoader::OnGameSystemsAreReady);
  engine::World& world = engine::World::Get();
  if (world.Find("GameManager")) {
    object().Destroy();
    return;
  }
  state = State::Loading;
  world.LoadScene(QLConfig::MainSceneFileName, engine::LoadMode::Additive);
  state = State::WaitForGameSystemsToBeReady;
}

void GameSystemsLoader::OnDisable() {
  GameSystems::OnGameSystemsAreReady.Remove(this, &GameSystemsLoader::OnGameSystemsAreReady);
}

void GameSystemsLoader::OnGameSystemsAreReady() {
  GameManager* manager = GameSystems::GameManager();
  if (manager && !levelToLoad.empty()) manager->nameOfTheFirstLevelSceneFile = levelToLoad;
  GameSystems::startGameLoop = false;
  state = State::WaitingForLevelSystemsToBeReady;
  // This component's own scene is the open level; the active scene may be the main one by now.
  const std::string level = object().scene() ? object().scene()->name() : std::string();
  if (LevelLoader* loader = GameSystems::LevelLoader()) {
    // The loader did not load this level itself, so its name and state are filled in by hand.
    loader->nameOfLastLoadedLevel = level;
    loader->state = LevelLoader::State::LevelLoaded;
  }
  // Id and index together, so that the level's results go to the right catalogue entry.
  if (manager) manager->SetCurrentLevel(manager->GetLevelLevelID(level));
  StartRoutine(WaitForLevelReady());
}

engine::Routine GameSystemsLoader::WaitForLevelReady() {
  co_await engine::Until([] { return LevelSystems::isReady; });
  if (GameManager* manager = GameSystems::GameManager())
    if (GameObjectStateMachine* machine = manager->gameStateFSM.TryGet())
      machine->ChangeState(gameManagerState);
  // The second wait is for the level itself: StartLevel is called only after LevelReady was seen.
  // The registry instance is tested first on each pass, and the manager is looked up afresh, so no
  // pointer is carried across a wait.
  co_await engine::Until([] {
    LevelManager* level = LevelSystems::instance ? LevelSystems::LevelManager() : nullptr;
    return level && level->levelState == LevelState::LevelReady;
  });
  state = State::StartingLevel;
  if (LevelManager* level = LevelSystems::instance ? LevelSystems::LevelManager() : nullptr)
    level->StartLevel();
  state = State::Done;
  object().Destroy();
}

}  // namespace game
