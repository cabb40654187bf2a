/*
 * Passes the authored flags on to the in-game screen within a single call of Execute. The action
 * goes from InProgress to Executed without waiting for the tweens it asks for.
 */
#include "game/level/actions/update_in_game_screen_settings_action.h"

#include "engine/scene/field_codec.h"
#include "game/level/flow/in_game_screen.h"
#include "game/ui/in_game_screen_object.h"

namespace game {

void UpdateInGameScreenSettingsAction::Describe(
    engine::Type<UpdateInGameScreenSettingsAction>& type) {
  using A = UpdateInGameScreenSettingsAction;
  type.Field("showGeneralGUI", &A::showGeneralGUI)
      .Field("tweenGeneralGUI", &A::tweenGeneralGUI)
      .Field("showIngameText", &A::showIngameText)
      .Field("tweenIngameText", &A::tweenIngameText)
      .Field("showVignette", &A::showVignette)
      .Field("tweenVignette", &A::tweenVignette)
      .Field("showControls", &A::showControls)
      .Field("tweenControls", &A::tweenControls)
      .Field("showCutsceneText", &A::showCutsceneText);
}
REGISTER_COMPONENT(UpdateInGameScreenSettingsAction, StateAction);

void UpdateInGameScreenSettingsAction::Execute() {
  ChangeState(State::InProgress);
  // With no in-game screen the settings are dropped and not kept for later, yet the action still
  // reaches Executed, so a sequence waiting for it goes on.
  if (InGameScreenObject* screen = InGameScreen()) {
    screen->SetGUIObjectsVisibility(showGeneralGUI, tweenGeneralGUI);
    screen->SetIngameTextVisibility(showIngameText, tweenIngameText);
    screen->SetVignetteVisibility(showVignette, tweenVignette);
    screen->SetControllsVisibility(showControls, tweenControls);
    // Takes no tween flag, unlike the four calls above.
    screen->SetGUICutsceneTextVisibility(showCutsceneText);
  }
  ChangeState(State::Executed);
}

}  // namespace game
