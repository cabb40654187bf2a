/*
 * Registers child input devices by object name, then lets callers build a selection from that
 * registry and switch the selected devices on or off together. Start fills the registry and has to
 * run first, because selecting looks names up there. Selecting only records a device, and enabling
 * is a separate step that acts on whatever is selected at that moment.
 */
#include "game/player/controls/input_device_manager.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/player/controls/ql_input_device_base_class.h"
#include "game/player/devices/engine_input_assistant.h"

namespace game {

void InputDeviceManager::Start() {
  // The qualified name is needed because the member of the same name hides the type inside this
  // class.
  EngineInputAssistant = game::EngineInputAssistant::instance;
  const auto devices = object().GetComponentsInChildren<QLInputDeviceBaseClass>(true);
  for (QLInputDeviceBaseClass* device : devices) {
    const std::string& name = device->object().name();
    // The first device found under a name wins; skipping here also keeps Initialize from running
    // on the later one.
    if (_inputDevices.contains(name)) continue;
    _inputDevices.emplace(name, engine::Ref<engine::SceneObject>(device->object()));
    device->Initialize();
  }
  // A duplicate name can never be selected, so it is put out of play with the others rather
  // than left producing input and showing its widget.
  for (QLInputDeviceBaseClass* device : devices) device->object().SetActive(false);
  // Readiness is announced last, once the registry is filled and the devices are inactive.
  SetIsReady(true);
}

void InputDeviceManager::SelectInputDeviceByName(const std::string& name) {
  auto found = _inputDevices.find(name);
  if (found == _inputDevices.end()) {
    engine::log::Error("Cant find input device with name: {}", name);
    return;
  }
  // Selecting a name twice changes nothing, since emplace keeps the existing entry.
  selectedInputDevices.emplace(name, found->second);
}

void InputDeviceManager::UnSelectInputDeviceByName(const std::string& name) {
  auto found = selectedInputDevices.find(name);
  if (found == selectedInputDevices.end()) {
    engine::log::Error("Cant UnSelectInputDeviceByName : {}", name);
    return;
  }
  // Deactivation has to come before the erase: DisableInputDevices walks only the selection, so a
  // device dropped while active would stay on.
  if (engine::SceneObject* device = found->second.TryGet()) device->SetActive(false);
  selectedInputDevices.erase(found);
}

void InputDeviceManager::EnableInputDevices() {
  for (auto& [name, device] : selectedInputDevices)
    if (engine::SceneObject* live = device.TryGet()) live->SetActive(true);
}

void InputDeviceManager::DisableInputDevices() {
  for (auto& [name, device] : selectedInputDevices)
    if (engine::SceneObject* live = device.TryGet()) live->SetActive(false);
}

std::vector<std::string> InputDeviceManager::GetInputDeviceNameList() const {
  std::vector<std::string> names;
  names.reserve(_inputDevices.size());
  for (const auto& [name, device] : _inputDevices) names.push_back(name);
  return names;
}

void InputDeviceManager::Describe(engine::Type<InputDeviceManager>& type) {
  type.Operation("EnableInputDevices", &InputDeviceManager::EnableInputDevices)
      .Operation("DisableInputDevices", &InputDeviceManager::DisableInputDevices)
      .Operation("SelectInputDeviceByName", &InputDeviceManager::SelectInputDeviceByName)
      .Operation("UnSelectInputDeviceByName", &InputDeviceManager::UnSelectInputDeviceByName);
}
REGISTER_COMPONENT(InputDeviceManager, SubsystemBehaviour);

}  // namespace game
