#pragma once

// A button held through the engine's named input buttons ("Fire", "Pause", "Submit"). It polls
// the logical name, so any device that has the button presses it; the per-joystick name is kept
// up to date for the options screens. Its alternative button runs only while it runs.

#include <string>

#include "game/player/controls/ql_button.h"

namespace game {

class QLInputButton : public QLButton {
 public:
  std::string deviceName;
  std::string buttonName;
  std::string displayName = "Not Set";
  std::string m_mappedInputButtonName;
  bool m_initialized = false;

  void OnEngineInputDevicesChanged();

  static void Describe(engine::Type<QLInputButton>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine WaitForInputAssistant();
};

}  // namespace game
