#pragma once

// Keeps the input devices: pads, keys, mouse and on-screen controls. Every device is a child
// (or deeper) of this object; at start the manager registers them by object name, initialises
// them and deactivates them all. A control scheme then selects the devices it uses and has
// them activated together.
//
// Names are unique: a second device of the same object name is neither registered nor
// initialised here, and stays inactive.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class EngineInputAssistant;

class InputDeviceManager : public SubsystemBehaviour {
 public:
  std::map<std::string, engine::Ref<engine::SceneObject>> _inputDevices;
  std::map<std::string, engine::Ref<engine::SceneObject>> selectedInputDevices;
  engine::Ref<EngineInputAssistant> EngineInputAssistant;
  /// The manager last created; the game reaches it through GameSystems, scenes without the
  /// start-up chain through this.
  static inline engine::Ref<InputDeviceManager> instance;

  /// Adds a registered device to the selection; it is activated by `EnableInputDevices`.
  void SelectInputDeviceByName(const std::string& name);
  /// Deactivates a selected device and drops it from the selection.
  void UnSelectInputDeviceByName(const std::string& name);
  void EnableInputDevices();
  void DisableInputDevices();
  std::vector<std::string> GetInputDeviceNameList() const;

  // The device manager keeps no settings of its own.
  bool LoadSettings() { return false; }
  void UseDefaultSetttings() {}
  void SaveSettings() {}

  static void Describe(engine::Type<InputDeviceManager>& type);

 protected:
  void OnCreate() override { instance = this; }
  void Start() override;
};

}  // namespace game
