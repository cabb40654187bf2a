/*
 * Asks the in-game screen to take overrideCamera when this component is enabled and to hand the
 * view back when it is disabled, both with the same showTransition setting.
 */
#include "game/ui/screens/world_camera_override.h"

#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {
// Null when GameSystems has no manager or the manager no in-game screen; both callers then do
// nothing.
InGameScreenObject* Hud() {
  ScreenManager* screens = GameSystems::ScreenManager();
  return screens ? screens->ingameScreen.TryGet() : nullptr;
}
}  // namespace

void WorldCameraOverride::Describe(engine::Type<WorldCameraOverride>& type) {
  type.Field("overrideCamera", &WorldCameraOverride::overrideCamera, "a camera rig")
      .Field("showTransition", &WorldCameraOverride::showTransition)
      .Field("onEnable", &WorldCameraOverride::onEnable, "take the camera when enabled")
      .Field("onDisable", &WorldCameraOverride::onDisable, "give it back when disabled");
}
REGISTER_COMPONENT(WorldCameraOverride, engine::Component);

void WorldCameraOverride::OnEnable() {
  if (!onEnable) return;
  if (InGameScreenObject* hud = Hud())
    hud->EnableWorldCameraOverride(overrideCamera.TryGet(), showTransition);
}

void WorldCameraOverride::OnDisable() {
  // Independent of onEnable, so one object can take the camera and another give it back.
  if (!onDisable) return;
  if (InGameScreenObject* hud = Hud()) hud->DisableWorldCameraOverride(showTransition);
}

}  // namespace game
