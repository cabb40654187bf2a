#pragma once

// Restarting a level from its pause menu, as a player does: for tests that give up a try part
// way and look at what the next one starts with.

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/frontend/title/restart_level_button.h"
#include "game/level/flow/level_manager.h"
#include "game/ui/screen_manager.h"

namespace playtest {

// Asks for the pause menu, then, once it is up, clicks its RESTART: true on the tick it is clicked.
inline bool RestartFromThePauseMenu(engine::World& world, game::LevelManager& level,
                                    bool& pauseAsked) {
  if (!pauseAsked) {
    pauseAsked = true;
    level.PauseLevel();
    return false;
  }
  const game::ScreenManager* screens = game::ScreenManager::instance.TryGet();
  if (!screens || screens->screenChangeInProgress ||
      screens->currentScreenType != game::ScreenManager::ScreenTypes::Pause)
    return false;
  for (game::RestartLevelButton* restart : world.FindObjectsOfType<game::RestartLevelButton>())
    if (restart->object().active()) {
      restart->object().Send("OnClick");
      return true;
    }
  return false;
}

}  // namespace playtest
