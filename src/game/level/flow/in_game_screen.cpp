/*
 * Both lookups start from ScreenManager::instance on each call and keep nothing; InGameScreen
 * checks the manager before reading its screen.
 */
#include "game/level/flow/in_game_screen.h"

#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

ScreenManager* LevelScreenManager() { return ScreenManager::instance.TryGet(); }

InGameScreenObject* InGameScreen() {
  ScreenManager* screens = LevelScreenManager();
  return screens ? screens->ingameScreen.TryGet() : nullptr;
}

}  // namespace game
