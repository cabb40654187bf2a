/*
 * Click handler, exposed as the operation "OnClick", that asks the GameManager to quit the level
 * for the main menu; without a manager nothing happens.
 */
#include "game/ui/results/return_to_main.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {

void ReturnToMain::Describe(engine::Type<ReturnToMain>& type) {
  type.Operation("OnClick", &ReturnToMain::OnClick);
}
REGISTER_COMPONENT(ReturnToMain, engine::Component);

void ReturnToMain::OnClick() {
  if (GameManager* game = GameSystems::GameManager()) game->QuitLevelAndReturnToMainMenu();
}

}  // namespace game
