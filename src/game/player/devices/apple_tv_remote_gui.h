#pragma once

// The TV remote's HUD pop-up: it asks the player to point the remote at the screen while the
// attitude stick calibrates.

#include "engine/scene/ref.h"
#include "game/player/controls/ql_input_device_gui.h"

namespace game {

class AppleTVRemoteAbsoluteAttitudeAim;

class AppleTVRemoteGUI : public QLInputDeviceGUI {
 public:
  engine::Ref<engine::SceneObject> calibrationWidget;  ///< The pop-up.
  engine::Ref<AppleTVRemoteAbsoluteAttitudeAim> m_appleTVRemoteAim;
  bool m_showingCalibrationPopUP = false;
  bool m_initialized = false;

  static void Describe(engine::Type<AppleTVRemoteGUI>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowPopUp(bool show);
};

/// Registers a device that lives outside the device manager's tree, such as the remote's.
class RemoteInputDevice : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> remoteInputDevice;

  static void Describe(engine::Type<RemoteInputDevice>& type);

 protected:
  void Start() override;
};

/// Marks the TV remote's object.
class QLAppleTVRemote : public engine::Component {
 public:
  static void Describe(engine::Type<QLAppleTVRemote>& type);
};

}  // namespace game
