#pragma once

// A tab button of the earlier options layout: it looks selected while its pane is shown and
// shows its pane when clicked. `DisplayAudioPaneButton` and `DisplayControlPaneButton` are the
// two tabs.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/frontend/options/settings_panel.h"

namespace game {

class QLGUIElement;

class SettingsPaneTabButton : public engine::Component {
 public:
  engine::Ref<QLGUIElement> selectedWidget;
  engine::Ref<QLGUIElement> unSelectedWidget;

  void OnClick();

  static void Describe(engine::Type<SettingsPaneTabButton>& type);

  SettingsPaneTabButton() = default;

 protected:
  explicit SettingsPaneTabButton(SettingsPanel::DisplayState pane) : pane_(pane) {}
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ShowLook(bool selected);

  SettingsPanel::DisplayState pane_ = SettingsPanel::DisplayState::ControlPane;
  engine::Ref<SettingsPanel> _settingsPanel;
  bool _displayingUnselected = true;
};

class DisplayAudioPaneButton : public SettingsPaneTabButton {
 public:
  DisplayAudioPaneButton() : SettingsPaneTabButton(SettingsPanel::DisplayState::AudioPane) {}
  static void Describe(engine::Type<DisplayAudioPaneButton>& type);
};

class DisplayControlPaneButton : public SettingsPaneTabButton {
 public:
  DisplayControlPaneButton() : SettingsPaneTabButton(SettingsPanel::DisplayState::ControlPane) {}
  static void Describe(engine::Type<DisplayControlPaneButton>& type);
};

}  // namespace game
