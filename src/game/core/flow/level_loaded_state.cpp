/*
 * Enters the loaded-level state: picks a screen from the level's start mode, starts the level if
 * asked to, then clears the game manager's busy flag. Without a live level the screen and the
 * start are skipped, but the flag is still cleared.
 */
#include "game/core/flow/level_loaded_state.h"

#include "engine/scene/field_codec.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/screen_manager.h"

namespace game {

void LevelLoadedState::Describe(engine::Type<LevelLoadedState>& type) {
  type.Field("changeScreenWhenEnabled", &LevelLoadedState::changeScreenWhenEnabled)
      .Field("startLevelWhenReady", &LevelLoadedState::startLevelWhenReady);
}
REGISTER_COMPONENT(LevelLoadedState, GameStateObject);

void LevelLoadedState::OnEnterState() {
  GameManager* game = manager();
  if (!game) return;
  game->gameState = GameManager::GameState::LevelLoaded;
  // The registry keeps the last level's managers after its scene is gone: only a live one counts.
  LevelManager* level = LevelSystems::instance ? LevelSystems::LevelManager() : nullptr;
  ScreenManager* screens = GameSystems::ScreenManager();
  // GetLevelReady shows the get-ready screen and FlyingStart goes straight to the in-game one;
  // with another start mode the current screen stays.
  if (changeScreenWhenEnabled && level && screens) {
    if (level->startMode == LevelManager::StartMode::GetLevelReady) {
      screens->ChangeScreen(ScreenManager::ScreenTypes::GetReadyScreen, true);
    } else if (level->startMode == LevelManager::StartMode::FlyingStart) {
      screens->ChangeScreen(ScreenManager::ScreenTypes::Ingame, true);
    }
  }
  if (startLevelWhenReady && level) level->StartLevel();
  // Cleared last, once the screen has been asked for and StartLevel has returned.
  game->isBusy = false;
}

}  // namespace game
