#pragma once

// Watches the engine's list of connected joysticks for the input devices: keeps it lower-cased,
// announces changes, and maps a logical axis or button name to the per-joystick name
// "Joy_" + number + "_" + name of the first joystick whose name contains a device name. The
// first joystick is number 1.
//
// The list is polled every `updateEveryNthFrame` frames. An empty list never replaces a stored
// one: a pad that goes away keeps its name, so devices that were mapped to it stay mapped.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace game {

class EngineInputAssistant : public engine::Component {
 public:
  static inline engine::Ref<EngineInputAssistant> instance;
  static inline engine::Event<> OnEngineInputDevicesChanged;

  int updateEveryNthFrame = 10;
  /// Lower-cased, in the engine's order; empty until a poll finds any.
  std::vector<std::string> connectedJoystickNames;
  bool m_isReady = false;

  bool IsReady() const { return m_isReady; }
  bool JoystickAvailable(std::string_view joystickName) const;
  std::string GetAxisForJoystick(std::string_view axisName, std::string_view joystickName) const;
  std::string GetMappedInputName(std::string_view engineInputName,
                                 std::string_view deviceName) const;
  int ConnectedInputDeviceCount() const;

  /// Reads the engine's list now, storing and announcing it by the change rule.
  void Poll();
  /// The change rule: whether `fresh` counts as a change against `stored`.
  static bool ListChanged(const std::vector<std::string>& stored,
                          const std::vector<std::string>& fresh);

  static void Describe(engine::Type<EngineInputAssistant>& type);

 protected:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Polls fall on frames of this instance's own phase, so that several helpers spread out.
  int framePhase_ = 0;
  // The list as last read, lower-cased; kept between polls so that reading it allocates nothing.
  std::vector<std::string> polled_;
  static inline int instances_ = 0;
};

}  // namespace game
