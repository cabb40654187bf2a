/*
 * Switches the game to the main menu: it stops in-game audio and, if a level is loaded, starts a
 * routine that unloads it once no screen change is running.
 */
#include "game/core/flow/main_menu_state.h"

#include "engine/audio/audio.h"
#include "game/core/config/resource_keys.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/loading/level_loader.h"
#include "game/ui/screen_manager.h"

namespace game {

REGISTER_COMPONENT(MainMenuState, GameStateObject);

void MainMenuState::OnEnterState() {
  GameManager* game = manager();
  if (!game) return;
  game->gameState = GameManager::GameState::MainMenu;
  if (engine::Audio::Exists() &&
      engine::Audio::Get().HasCategory(ResourceKeys::AudioCategories::Ingame_Audio))
    engine::Audio::Get().StopCategory(ResourceKeys::AudioCategories::Ingame_Audio);
  LevelLoader* loader = GameSystems::LevelLoader();
  if (loader && loader->IsALevelLoaded()) StartRoutine(UnloadWhenScreenChanged());
}

engine::Routine MainMenuState::UnloadWhenScreenChanged() {
  // The screen manager is fetched anew on each pass, so the wait simply ends if it goes away.
  while (GameSystems::ScreenManager() && GameSystems::ScreenManager()->screenChangeInProgress)
    co_await engine::NextFrame();
  LevelLoader* loader = GameSystems::LevelLoader();
  GameManager* game = manager();
  // Asked again because the level may have been unloaded during the wait.
  if (game && loader && loader->IsALevelLoaded()) game->UnloadLevel();
}

}  // namespace game
