/*
 * Makes a tab button's look follow the pane its SettingsPanel reports. A click only tells the
 * panel which pane to show; Update in each tab then compares displayState with its own pane and
 * swaps the two widgets. The tabs thus need not know of each other.
 */
#include "game/frontend/options/settings_pane_tab_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/ui/hud/ql_gui_element.h"

namespace game {

void SettingsPaneTabButton::Describe(engine::Type<SettingsPaneTabButton>& type) {
  type.Field("selectedWidget", &SettingsPaneTabButton::selectedWidget)
      .Field("unSelectedWidget", &SettingsPaneTabButton::unSelectedWidget)
      .Operation("OnClick", &SettingsPaneTabButton::OnClick);
}
void DisplayAudioPaneButton::Describe(engine::Type<DisplayAudioPaneButton>&) {}
void DisplayControlPaneButton::Describe(engine::Type<DisplayControlPaneButton>&) {}
REGISTER_COMPONENT(SettingsPaneTabButton, engine::Component);
REGISTER_COMPONENT(DisplayAudioPaneButton, SettingsPaneTabButton);
REGISTER_COMPONENT(DisplayControlPaneButton, SettingsPaneTabButton);

void SettingsPaneTabButton::Start() {
  // With no panel found, Update and OnClick do nothing and the tab keeps its unselected look.
  if (SettingsPanel* panel = object().GetComponentInParent<SettingsPanel>())
    _settingsPanel = *panel;
}

// Begins unselected; the next Update corrects this if the tab's pane is the one shown.
void SettingsPaneTabButton::OnEnable() { ShowLook(false); }

void SettingsPaneTabButton::ShowLook(bool selected) {
  _displayingUnselected = !selected;
  if (selectedWidget) selectedWidget->object().SetActive(selected);
  if (unSelectedWidget) unSelectedWidget->object().SetActive(!selected);
}

void SettingsPaneTabButton::Update() {
  if (!_settingsPanel) return;
  const bool mine = _settingsPanel->displayState == pane_;
  // Equal values mean the look is out of date: unselected while the pane is shown (both true), or
  // selected while it is not (both false). Otherwise no widget is touched.
  if (_displayingUnselected == mine) ShowLook(mine);
}

void SettingsPaneTabButton::OnClick() {
  if (!_settingsPanel) return;
  if (pane_ == SettingsPanel::DisplayState::AudioPane)
    _settingsPanel->DisplayAudioPane();
  else
    _settingsPanel->DisplayControlPane();
}

}  // namespace game
