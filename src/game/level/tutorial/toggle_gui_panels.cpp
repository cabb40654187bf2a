/*
 * Runs `Toggle` on enabling, on disabling or on both, as the trigger mode says; in `External` mode
 * it waits to be called.
 */
#include "game/level/tutorial/toggle_gui_panels.h"

#include "engine/scene/field_codec.h"
#include "game/level/flow/in_game_screen.h"
#include "game/ui/in_game_screen_object.h"

namespace game {

void ToggleGUIPanels::Describe(engine::Type<ToggleGUIPanels>& type) {
  type.Field("toggleGUIObjects", &ToggleGUIPanels::toggleGUIObjects, "show the general widgets")
      .Field("toggleVignette", &ToggleGUIPanels::toggleVignette, "the vignette's visibility")
      .Field("triggerMode", &ToggleGUIPanels::triggerMode)
      .Operation("Toggle", &ToggleGUIPanels::Toggle);
}
REGISTER_COMPONENT(ToggleGUIPanels, engine::Component);

void ToggleGUIPanels::OnEnable() {
  if (triggerMode == Mode::OnEnable || triggerMode == Mode::BothEnableAndDisable) Toggle();
}

void ToggleGUIPanels::OnDisable() {
  if (triggerMode == Mode::OnDisable || triggerMode == Mode::BothEnableAndDisable) Toggle();
}

// Sets fixed values and flips nothing, so in `BothEnableAndDisable` mode the second call asks for
// the same visibility as the first. The vignette is set even when the widgets are left alone.
void ToggleGUIPanels::Toggle() {
  InGameScreenObject* screen = InGameScreen();
  if (!screen) return;
  if (toggleGUIObjects) screen->SetGUIObjectsVisibility(true, false);
  screen->SetVignetteVisibility(toggleVignette, false);
}

}  // namespace game
