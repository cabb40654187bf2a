/*
 * Forwards a button's click to the options screen: OnClick hands the function set on the button to
 * SettingsPanelV2::Display, and does nothing while no panel is linked.
 */
#include "game/frontend/options/settings_panel_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"

namespace game {

void SettingsPanelButton::Describe(engine::Type<SettingsPanelButton>& type) {
  type.Field("function", &SettingsPanelButton::function)
      .Field("settingsPanelV2", &SettingsPanelButton::settingsPanelV2)
      .Operation("OnClick", &SettingsPanelButton::OnClick);
}
REGISTER_COMPONENT(SettingsPanelButton, engine::Component);

void SettingsPanelButton::OnClick() {
  if (settingsPanelV2) settingsPanelV2->Display(function);
}

}  // namespace game
