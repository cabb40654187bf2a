#include "game/ui/screens/change_screen.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"

namespace game {

void ChangeScreen::Describe(engine::Type<ChangeScreen>& type) {
  type.Field("newScreen", &ChangeScreen::newScreen)
      .Field("newScreenName", &ChangeScreen::newScreenName, "old selection by name; unused")
      .Field("showTransition", &ChangeScreen::showTransition);
}
REGISTER_COMPONENT(ChangeScreen, engine::Component);

void ChangeScreen::OnEnable() {
  if (enabledOnce) return;
  enabledOnce = true;
  if (newScreen == ScreenManager::ScreenTypes::NotSet) {
    engine::log::Error("ChangeScreen is using old string based selection: {}", newScreenName);
    return;
  }
  StartRoutine(AskUntilAccepted());
}

void ChangeScreen::OnDisable() {
  enabledOnce = false;
  StopAllRoutines();
}

engine::Routine ChangeScreen::AskUntilAccepted() {
  for (;;) {
    ScreenManager* screens = GameSystems::ScreenManager();
    if (!screens) screens = ScreenManager::instance.TryGet();
    if (screens) {
      if (screens->currentScreenType == newScreen) co_return;
      // A screen the manager does not have never comes: asked once, for its error, and left.
      if (!screens->GetScreen(newScreen)) {
        screens->ChangeScreen(newScreen, showTransition);
        co_return;
      }
      // Asked only when it can be accepted, so that no refusal is logged while waiting.
      if (screens->ScreenChangeAllowed() && screens->ChangeScreen(newScreen, showTransition))
        co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
