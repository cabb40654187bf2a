/*
 * Marks built-in devices as available and enters a device object in a shared map under its name
 * when it is created. The first live holder of a name keeps it, and numberOfInputDevices counts
 * names, not live devices.
 */
#include "game/player/controls/ql_input_device_base_class.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

// The function-local static is built on the first call, so the map exists however early a device
// registers.
std::map<std::string, engine::Ref<engine::SceneObject>>& QLInputDeviceBaseClass::inputDevices() {
  static std::map<std::string, engine::Ref<engine::SceneObject>> devices;
  return devices;
}

bool QLInputDeviceBaseClass::isAvailable() {
  return deviceType == DeviceType::BuiltIn || m_isAvailable;
}

void QLInputDeviceBaseClass::Initialize() {
  if (deviceType == DeviceType::BuiltIn) m_isAvailable = true;
  RegisterInputDevice(&object());
}

void QLInputDeviceBaseClass::RegisterInputDevice(engine::SceneObject* device) {
  if (!device) {
    engine::log::Error(
        "{}(QLInputDevice): Can't add new inputdevice to List since the the device is null",
        object().name());
    return;
  }
  auto& devices = inputDevices();
  auto found = devices.find(device->name());
  // A dead entry of the same name (a scene since unloaded) gives way to the live device.
  if (found != devices.end() && found->second) return;
  // Only a new name raises the count: when a dead entry is replaced in a map of one, the count
  // stays at 1.
  if (found == devices.end()) ++numberOfInputDevices;
  devices[device->name()] = engine::Ref<engine::SceneObject>(device);
}

void QLInputDeviceBaseClass::Describe(engine::Type<QLInputDeviceBaseClass>& type) {
  type.Field("deviceType", &QLInputDeviceBaseClass::deviceType)
      .Operation("Initialize", &QLInputDeviceBaseClass::Initialize)
      .Operation("ResetInputDevice", &QLInputDeviceBaseClass::ResetInputDevice);
}
REGISTER_COMPONENT(QLInputDeviceBaseClass, engine::Component);

}  // namespace game
