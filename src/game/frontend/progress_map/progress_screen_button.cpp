/*
 * Passes a press on to the game manager's Continue; with no game systems or no manager the press
 * does nothing.
 */
#include "game/frontend/progress_map/progress_screen_button.h"

#include "engine/scene/type.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {

void ProgressScreenButton::Describe(engine::Type<ProgressScreenButton>& type) {
  type.Operation("OnClick", &ProgressScreenButton::OnClick);
}
REGISTER_COMPONENT(ProgressScreenButton, engine::Component);

void ProgressScreenButton::OnClick() {
  if (!GameSystems::instance) return;
  if (game::GameManager* manager = GameSystems::GameManager()) manager->Continue();
}

}  // namespace game
