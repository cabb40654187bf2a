/*
 * Click handler, exposed as the operation "OnClick", that asks the GameManager to start a new
 * game; without a manager the click does nothing.
 */
#include "game/ui/results/resstart_level.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {

void ResstartLevel::Describe(engine::Type<ResstartLevel>& type) {
  type.Operation("OnClick", &ResstartLevel::OnClick);
}
REGISTER_COMPONENT(ResstartLevel, engine::Component);

void ResstartLevel::OnClick() {
  if (GameManager* game = GameSystems::GameManager()) game->StartNewGame();
}

}  // namespace game
