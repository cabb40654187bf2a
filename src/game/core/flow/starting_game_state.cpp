/*
 * Takes the game from a start request to the LevelLoaded state. Entering subscribes to the
 * loader's completion event, then either runs Load, which shows the loading screen and asks for
 * the level, or calls OnLoadingCompleted directly when the level is already there. Both ways meet
 * in OnLoadingCompleted, which changes state directly or, on platforms with ads, through
 * WaitForAdThenEnterLevel.
 */
#include "game/core/flow/starting_game_state.h"

#include "engine/audio/audio.h"
#include "engine/storage/log.h"
#include "game/core/config/ql_config.h"
#include "game/core/config/resource_keys.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/loading/level_loader.h"
#include "game/level/registry/level_systems.h"
#include "game/services/ql_ad_manager.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {
// Counted from the end of the change to the loading screen, so it is the shortest time before the
// level is requested.
constexpr double kLoadingScreenSeconds = 1;
}

REGISTER_COMPONENT(StartingGameState, GameStateObject);

void StartingGameState::OnEnterState() {
  GameManager* game = manager();
  if (!game) return;
  game->gameState = GameManager::GameState::StartingGameState;
  // Subscribed before a load is requested, so that its completion is not missed. OnExitState
  // removes it again, or a load finished during another state would change the state from here.
  LevelLoader::OnLoadingCompleted.Add(this, &StartingGameState::OnLoadingCompleted);
  if (engine::Audio::Exists() &&
      engine::Audio::Get().HasCategory(ResourceKeys::AudioCategories::Ingame_Audio))
    engine::Audio::Get().Mute(ResourceKeys::AudioCategories::Ingame_Audio);
  LevelManager* level = LevelSystems::instance ? LevelSystems::LevelManager() : nullptr;
  if (!level || level->NameOfLevel != game->nameOfCurrentLevelSceneFile) {
    StartRoutine(Load());
    return;
  }
  engine::log::Info("{}(GameStateObject): Not Loading Level Since the level is already loaded!",
                    object().name());
  OnLoadingCompleted();
}

void StartingGameState::OnExitState() {
  LevelLoader::OnLoadingCompleted.Remove(this, &StartingGameState::OnLoadingCompleted);
}

engine::Routine StartingGameState::Load() {
  // A screen change still under way (the title's first showing, on a first start) refuses a new
  // one, and without its loading screen the level would load behind the title and never be
  // started: the request waits until the screen manager takes it. Otherwise it is made at once.
  while (GameSystems::ScreenManager() && !GameSystems::ScreenManager()->ScreenChangeAllowed())
    co_await engine::NextFrame();
  if (ScreenManager* screens = GameSystems::ScreenManager())
    screens->ChangeScreen(ScreenManager::ScreenTypes::Loading, true);
  // Three waits come before the load: the screen change must end, the loading screen then stays up
  // for its minimum time, and an unload still under way must finish.
  while (GameSystems::ScreenManager() && GameSystems::ScreenManager()->screenChangeInProgress)
    co_await engine::NextFrame();
  co_await engine::Seconds(kLoadingScreenSeconds);
  while (GameSystems::LevelLoader() && GameSystems::LevelLoader()->IsUnLoading())
    co_await engine::NextFrame();
  // Looked up after the waits, since either object may have gone in the meantime.
  GameManager* game = manager();
  if (LevelLoader* loader = GameSystems::LevelLoader(); loader && game)
    loader->LoadLevel(game->nameOfTheFirstLevelSceneFile, game->nameOfTheFirstLevelAssetBundle);
}

void StartingGameState::OnLoadingCompleted() {
  if (QLConfig::PlatformSupportsAds) {
    StartRoutine(WaitForAdThenEnterLevel());
    return;
  }
  if (GameManager* game = manager())
    if (GameObjectStateMachine* machine = game->gameStateFSM.TryGet())
      machine->ChangeState(std::string("LevelLoaded"));
}

engine::Routine StartingGameState::WaitForAdThenEnterLevel() {
  while (QLAdManager::instance && QLAdManager::DisplayingAD) co_await engine::NextFrame();
  // The count starts only after the ad has closed; at 60 frames per second, 120 frames last two
  // seconds.
  co_await engine::Frames(kSetupFrames);
  if (GameManager* game = manager())
    if (GameObjectStateMachine* machine = game->gameStateFSM.TryGet())
      machine->ChangeState(std::string("LevelLoaded"));
}

}  // namespace game
