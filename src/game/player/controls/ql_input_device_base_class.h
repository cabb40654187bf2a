#pragma once

// The base of every input device: a component that turns some raw input (a pad's axis, keys,
// the mouse, the accelerometer, an on-screen stick) into normalised values that the flight
// controllers read each frame. Devices live under the InputDeviceManager, which keeps them
// inactive until a control scheme selects them.
//
// A process-wide registry of every device object by name is filled as devices initialise; only
// a developer tool reads it.

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

enum class DeviceType { Connected = 0, BuiltIn = 1 };
ENUM_NAMES(DeviceType, Connected, BuiltIn);

class QLInputDeviceBaseClass : public engine::Component {
 public:
  /// A built-in device is always available; a connected one needs its hardware.
  DeviceType deviceType = DeviceType::Connected;
  bool m_isAvailable = false;
  /// Set while the player is giving input through this device.
  bool isRecievingInput = false;

  static inline int numberOfInputDevices = 0;
  static std::map<std::string, engine::Ref<engine::SceneObject>>& inputDevices();

  virtual bool isAvailable();
  /// Registers the device; safe to call again, a known name is ignored.
  virtual void Initialize();
  virtual void ResetInputDevice() {}

  void RegisterInputDevice(engine::SceneObject* device);

  static void Describe(engine::Type<QLInputDeviceBaseClass>& type);

 protected:
  void OnCreate() override { Initialize(); }
};

}  // namespace game
