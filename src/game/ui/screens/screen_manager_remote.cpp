/*
 * Pushes one stored set of visibility flags to the in-game screen. OnEnable and OnDisable run
 * Execute only if triggerMode names them, while a call to Execute from elsewhere applies the
 * settings whatever the mode.
 */
#include "game/ui/screens/screen_manager_remote.h"

#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

void ScreenManagerRemote::Describe(engine::Type<ScreenManagerRemote>& type) {
  type.Field("triggerMode", &ScreenManagerRemote::triggerMode)
      .Field("showGeneralGUI", &ScreenManagerRemote::showGeneralGUI)
      .Field("tweenGeneralGUI", &ScreenManagerRemote::tweenGeneralGUI)
      .Field("showIngameText", &ScreenManagerRemote::showIngameText)
      .Field("tweenIngameText", &ScreenManagerRemote::tweenIngameText)
      .Field("showVignette", &ScreenManagerRemote::showVignette)
      .Field("tweenVignette", &ScreenManagerRemote::tweenVignette)
      .Field("showControls", &ScreenManagerRemote::showControls)
      .Field("tweenControls", &ScreenManagerRemote::tweenControls)
      .Field("showCutsceneText", &ScreenManagerRemote::showCutsceneText)
      .Operation("Execute", &ScreenManagerRemote::Execute);
}
REGISTER_COMPONENT(ScreenManagerRemote, engine::Component);

void ScreenManagerRemote::OnEnable() {
  if (triggerMode == Mode::OnEnable) Execute();
}

void ScreenManagerRemote::OnDisable() {
  if (triggerMode == Mode::OnDisable) Execute();
}

void ScreenManagerRemote::Execute() {
  // The manager held by GameSystems comes first; the static instance is the fallback when
  // GameSystems gives none.
  ScreenManager* screens = GameSystems::ScreenManager();
  if (!screens) screens = ScreenManager::instance.TryGet();
  InGameScreenObject* hud = screens ? screens->ingameScreen.TryGet() : nullptr;
  // With no manager or no in-game screen the call does nothing and is not repeated later, so
  // whoever triggers it needs the screen to exist by then.
  if (!hud) return;
  hud->SetGUIObjectsVisibility(showGeneralGUI, tweenGeneralGUI);
  hud->SetIngameTextVisibility(showIngameText, tweenIngameText);
  hud->SetVignetteVisibility(showVignette, tweenVignette);
  hud->SetControllsVisibility(showControls, tweenControls);
  // Cutscene text is the one setting without a tween flag.
  hud->SetGUICutsceneTextVisibility(showCutsceneText);
}

}  // namespace game
