/*
 * Publishes three panel references as fields and `ShowOptionsMenu` as an operation. The operation
 * has an empty body, so calling it leaves the panels as they are.
 */
#include "game/devtools/scratch/main_menu_manager.h"

#include "engine/scene/field_codec.h"

namespace game {

void MainMenuManager::Describe(engine::Type<MainMenuManager>& type) {
  type.Field("OptionsScreenPanel", &MainMenuManager::OptionsScreenPanel)
      .Field("MainScreenPanel", &MainMenuManager::MainScreenPanel)
      .Field("TransitionPanel", &MainMenuManager::TransitionPanel)
      .Operation("ShowOptionsMenu", &MainMenuManager::ShowOptionsMenu);
}
REGISTER_COMPONENT(MainMenuManager, engine::Component);

}  // namespace game
