/*
 * Picks the screen to return to from the name of the game's current state and asks the screen
 * manager to change to it. OnClick is the guarded way in for a button; Back is static, needs no
 * component, and does not itself look at whether a change is running.
 */
#include "game/frontend/options/back_to_pause_or_title.h"

#include "engine/scene/type.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/screen_manager.h"

namespace game {

void BackToPauseOrTitle::Describe(engine::Type<BackToPauseOrTitle>& type) {
  type.Operation("OnClick", &BackToPauseOrTitle::OnClick);
}
REGISTER_COMPONENT(BackToPauseOrTitle, engine::Component);

void BackToPauseOrTitle::OnClick() {
  // A click during a running change or its transition is dropped, not queued.
  ScreenManager* screens = ScreenManager::instance.TryGet();
  if (!screens || screens->screenChangeInProgress || screens->screenChangeTransitionInProgress)
    return;
  Back();
}

void BackToPauseOrTitle::Back() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  if (!screens) return;
  game::GameManager* manager = GameSystems::instance ? GameSystems::GameManager() : nullptr;
  // A missing manager or machine ends as a null machine, which counts as being in the menu.
  GameObjectStateMachine* machine = manager ? manager->gameStateFSM.TryGet() : nullptr;
  // Without a game loop there is no level to return to.
  const bool inMenu = !machine || machine->currentStateName() == "MainMenu";
  screens->ChangeScreen(
      inMenu ? ScreenManager::ScreenTypes::Title : ScreenManager::ScreenTypes::Pause, true);
}

}  // namespace game
