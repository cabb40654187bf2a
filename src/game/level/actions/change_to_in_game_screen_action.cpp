/*
 * Asks for the in-game screen once per entry, then waits in a routine before reporting Executed.
 * The flag enabledOnce holds back a second request until OnDisable clears it, while the state
 * moves from NotStarted through InProgress to Executed.
 */
#include "game/level/actions/change_to_in_game_screen_action.h"

#include "engine/scene/field_codec.h"
#include "game/level/flow/in_game_screen.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

void ChangeToInGameScreenAction::Describe(engine::Type<ChangeToInGameScreenAction>& type) {
  type.Field("showTransition", &ChangeToInGameScreenAction::showTransition);
}
REGISTER_COMPONENT(ChangeToInGameScreenAction, StateAction);

void ChangeToInGameScreenAction::Execute() {
  // Calls made in progress or after Executed return here, so they start no second routine.
  if (state != State::NotStarted) return;
  if (!enabledOnce) {
    enabledOnce = true;
    if (ScreenManager* screens = LevelScreenManager())
      screens->ChangeScreen(ScreenManager::ScreenTypes::Ingame, showTransition);
    ChangeState(State::InProgress);
  }
  StartRoutine(WaitForScreen());
}

void ChangeToInGameScreenAction::OnDisable() { enabledOnce = false; }

engine::Routine ChangeToInGameScreenAction::WaitForScreen() {
  // A missing screen manager or screen only prolongs these first two waits.
  co_await engine::Until([] {
    const ScreenManager* screens = LevelScreenManager();
    return screens && screens->currentScreenType == ScreenManager::ScreenTypes::Ingame;
  });
  co_await engine::Until([] {
    const InGameScreenObject* screen = InGameScreen();
    return screen && screen->object().active();
  });
  co_await engine::While([] { return LevelScreenManager()->screenChangeTransitionInProgress; });
  ChangeState(State::Executed);
}

}  // namespace game
