#pragma once

// A function button of the options screen: opens its function's pane, or the list.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/frontend/options/settings_panel_v2.h"

namespace game {

class SettingsPanelButton : public engine::Component {
 public:
  SettingsPanelV2::DisplayState function = SettingsPanelV2::DisplayState::FunctionSelection;
  engine::Ref<SettingsPanelV2> settingsPanelV2;

  void OnClick();

  static void Describe(engine::Type<SettingsPanelButton>& type);
};

}  // namespace game
