#pragma once

// The test pilot's grip on one device: keys and the mouse, or the pad alone. A pilot says what it
// wants (steer towards a point of the view, go faster or slower, fire, confirm, move the focus)
// and the hands turn that into presses of that device only, as a player holding it would.

#include <glm/glm.hpp>
#include <string>

#include "tools/playtest/virtual_devices.h"

namespace playtest {

class FlightHands {
 public:
  enum class Device { KeysAndMouse, Pad };

  explicit FlightHands(Device device = Device::KeysAndMouse) : device_(device) {}

  Device device() const { return device_; }
  bool onPad() const { return device_ == Device::Pad; }
  /// Reads "keys" or "pad" into `device`; false for any other name.
  static bool FromName(const std::string& name, Device& device);

  /// Points the aim at a place of the view: 0..1 from the bottom left, the middle flies straight
  /// on. Points outside the view are held at its edge.
  void Steer(VirtualDevices& hands, glm::vec2 viewport);
  /// Lets the aim go back to the middle.
  void CentreAim(VirtualDevices& hands);
  /// Asks for a stick deflection given as the place of the view that asked for it with the
  /// stick's rest in the middle and its reach half the height; with the mouse, the pointer goes
  /// where the selected scheme's mouse stick gives that deflection. It reads the scene, so only
  /// a pilot that may (the ace) uses it.
  void SteerStick(VirtualDevices& hands, glm::vec2 viewport);
  void CentreStick(VirtualDevices& hands);
  /// -1 slower, 0 as it is, +1 faster.
  void Throttle(VirtualDevices& hands, int direction);
  void Fire(VirtualDevices& hands, bool down);
  /// A short press of the confirm button, and of the focus keys.
  void Submit(VirtualDevices& hands, long tick);
  void FocusNext(VirtualDevices& hands, long tick);
  void FocusPrevious(VirtualDevices& hands, long tick);
  void FocusUp(VirtualDevices& hands, long tick);
  void FocusDown(VirtualDevices& hands, long tick);
  /// Called once a picture: the pad's short presses end here.
  void BeginPicture(VirtualDevices& hands, long tick);
  /// Lets go of everything this device holds.
  void Release(VirtualDevices& hands);

 private:
  enum class Press { None, Submit, Next, Previous, Up, Down };
  void TapPad(VirtualDevices& hands, Press press, long tick);
  static VirtualDevices::PadButton ButtonOf(Press press);

  Device device_;
  bool firing_ = false;
  int throttle_ = 0;
  Press padPress_ = Press::None;
  long padPressUntil_ = 0;
};

}  // namespace playtest
