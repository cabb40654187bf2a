#pragma once

// The earlier options layout: a control pane and an audio pane switched by two tab buttons.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class ConfigPane;

class SettingsPanel : public engine::Component {
 public:
  enum class DisplayState { ControlPane = 0, AudioPane = 1 };

  engine::Ref<ConfigPane> configPane;
  DisplayState displayState = DisplayState::ControlPane;

  void DisplayControlPane();
  void DisplayAudioPane();

  static void Describe(engine::Type<SettingsPanel>& type);

 protected:
  void OnEnable() override;
};

ENUM_NAMES(SettingsPanel::DisplayState, ControlPane, AudioPane);

}  // namespace game
