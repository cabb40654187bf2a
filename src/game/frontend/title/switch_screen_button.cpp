/*
 * Takes the screen type from the target object's ScreenObject and asks the global screen manager
 * to change to it.
 */
#include "game/frontend/title/switch_screen_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "game/ui/screen_manager.h"
#include "game/ui/screens/screen_object.h"

namespace game {

void SwitchScreenButton::Describe(engine::Type<SwitchScreenButton>& type) {
  type.Field("newScreen", &SwitchScreenButton::newScreen)
      .Field("showTransition", &SwitchScreenButton::showTransition)
      .Operation("OnClick", &SwitchScreenButton::OnClick);
}
REGISTER_COMPONENT(SwitchScreenButton, engine::Component);

void SwitchScreenButton::OnClick() {
  // An unset target or a missing manager ends the press silently; only a target without a
  // ScreenObject is logged, since that points to a wrong object in the field.
  if (!newScreen || !ScreenManager::instance) return;
  const ScreenObject* screen = newScreen->GetComponent<ScreenObject>();
  if (!screen) {
    engine::log::Error("SwitchScreenButton: {} is not a screen", newScreen->name());
    return;
  }
  // By type, so that the manager knows which screen is shown and Back can return from it.
  ScreenManager::instance->ChangeScreen(screen->screenType, showTransition);
}

}  // namespace game
