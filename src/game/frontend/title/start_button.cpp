/*
 * Passes a press to the game manager's StartNewGame unless the systems are missing or the screen
 * manager reports a change or transition in progress.
 */
#include "game/frontend/title/start_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/screen_manager.h"

namespace game {

void StartButton::Describe(engine::Type<StartButton>& type) {
  type.Operation("OnClick", &StartButton::OnClick);
}
REGISTER_COMPONENT(StartButton, engine::Component);

void StartButton::OnClick() {
  if (!GameSystems::instance) return;
  const game::ScreenManager* screens = GameSystems::ScreenManager();
  // Without a screen manager there is no change to wait for, so the press goes through.
  if (screens && (screens->screenChangeInProgress || screens->screenChangeTransitionInProgress)) {
    return;
  }
  if (game::GameManager* manager = GameSystems::GameManager()) manager->StartNewGame();
}

}  // namespace game
