/*
 * Mirrors the aim component's calibration flag onto a HUD widget, and registers a remote device
 * through a separate small component. Enabling hides the pop-up; Update then looks the aim up once
 * from the connected device. After that it toggles the widget only when the flag differs from what
 * was last shown.
 */
#include "game/player/devices/apple_tv_remote_gui.h"

#include "engine/scene/field_codec.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/devices/apple_tv_remote_absolute_attitude_aim.h"

namespace game {

void AppleTVRemoteGUI::ShowPopUp(bool show) {
  if (engine::SceneObject* popUp = calibrationWidget.TryGet()) popUp->SetActive(show);
  // Recorded even without a widget, so Update does not call this again on every frame of a
  // calibration.
  m_showingCalibrationPopUP = show;
}

void AppleTVRemoteGUI::OnEnable() { ShowPopUp(false); }

// Makes the next enable look the aim up afresh, as another device may be connected by then.
void AppleTVRemoteGUI::OnDisable() { m_initialized = false; }

void AppleTVRemoteGUI::Update() {
  if (!m_initialized) {
    QLInputDeviceBaseClass* device = connectedInputDevice.TryGet();
    if (!device) return;
    m_appleTVRemoteAim = device->GetComponent<AppleTVRemoteAbsoluteAttitudeAim>();
    m_initialized = true;
  }
  const AppleTVRemoteAbsoluteAttitudeAim* aim = m_appleTVRemoteAim.TryGet();
  if (!aim) return;
  if (aim->calibrationInProgress != m_showingCalibrationPopUP)
    ShowPopUp(aim->calibrationInProgress);
}

void AppleTVRemoteGUI::Describe(engine::Type<AppleTVRemoteGUI>& type) {
  type.Field("calibrationWidget", &AppleTVRemoteGUI::calibrationWidget);
}
REGISTER_COMPONENT(AppleTVRemoteGUI, QLInputDeviceGUI);

void RemoteInputDevice::Start() {
  engine::SceneObject* device = remoteInputDevice.TryGet();
  if (!device) return;
  if (auto* input = device->GetComponent<QLInputDeviceBaseClass>())
    input->RegisterInputDevice(device);
}

void RemoteInputDevice::Describe(engine::Type<RemoteInputDevice>& type) {
  type.Field("remoteInputDevice", &RemoteInputDevice::remoteInputDevice);
}
REGISTER_COMPONENT(RemoteInputDevice, engine::Component);

void QLAppleTVRemote::Describe(engine::Type<QLAppleTVRemote>&) {}
REGISTER_COMPONENT(QLAppleTVRemote, engine::Component);

}  // namespace game
