#include "game/frontend/title/level_item.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {

void LevelItem::Describe(engine::Type<LevelItem>& type) {
  type.Field("levelName", &LevelItem::levelName)
      .Field("levelNumber", &LevelItem::levelNumber)
      .Field("theParentPanel", &LevelItem::theParentPanel)
      .Operation("OnClick", &LevelItem::OnClick);
}
REGISTER_COMPONENT(LevelItem, engine::Component);

void LevelItem::OnClick() {
  engine::log::Info("{}Level Item is has been clicked, LevelName:{}", object().name(), levelName);
  if (!GameSystems::instance) return;
  game::GameManager* manager = GameSystems::GameManager();
  if (!manager) return;
  if (manager->gameState == game::GameManager::GameState::LevelLoaded) {
    manager->ResumeGame();
    return;
  }
  if (!levelName.empty()) manager->nameOfTheFirstLevelSceneFile = levelName;
  if (theParentPanel) theParentPanel->SetActive(false);
  // Choosing by index alone would leave the level id of the previous game, and the result
  // would be credited to that level.
  manager->PlayLevel(levelNumber);
}

}  // namespace game
