/*
 * Records which pane is chosen and passes the choice on to the ConfigPane; the tab buttons read
 * displayState to pick their look.
 */
#include "game/frontend/options/settings_panel.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"
#include "game/frontend/options/config_pane.h"

namespace game {

void SettingsPanel::Describe(engine::Type<SettingsPanel>& type) {
  type.Field("configPane", &SettingsPanel::configPane)
      .Operation("DisplayControlPane", &SettingsPanel::DisplayControlPane)
      .Operation("DisplayAudioPane", &SettingsPanel::DisplayAudioPane);
}
REGISTER_COMPONENT(SettingsPanel, engine::Component);

// Each enabling returns to the control pane, whichever was shown before.
void SettingsPanel::OnEnable() { DisplayControlPane(); }

void SettingsPanel::DisplayControlPane() {
  displayState = DisplayState::ControlPane;
  // Without a configPane the state still changes, so the tabs still follow it.
  if (configPane) configPane->DisplayControlPane();
}

void SettingsPanel::DisplayAudioPane() {
  if (configPane) configPane->DisplayAudioPane();
  displayState = DisplayState::AudioPane;
}

}  // namespace game
