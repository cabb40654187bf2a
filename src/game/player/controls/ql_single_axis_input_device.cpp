/*
 * Handles the widget and reset of a one-axis device. Enabling shows an existing widget and, if a
 * prefab is set, starts the routine that makes a missing one; disabling hides it, and a reset
 * zeroes the output and resets the widget.
 */
#include "game/player/controls/ql_single_axis_input_device.h"

#include "engine/scene/field_codec.h"
#include "game/player/controls/ql_input_device_gui.h"

namespace game {

void QLSingleAxisInputDevice::ResetInputDevice() {
  inputValue = 0;
  if (engine::SceneObject* widget = guiWidget.TryGet())
    if (QLInputDeviceGUI* gui = widget->GetComponent<QLInputDeviceGUI>()) gui->ResetWidget();
}

// Without a prefab there is nothing to wait for, so the device is ready at once. Otherwise the
// routine fills guiWidget and m_isReady through the pointers given here, after the screens are
// ready.
void QLSingleAxisInputDevice::OnEnable() {
  if (engine::SceneObject* widget = guiWidget.TryGet()) widget->SetActive(true);
  if (guiWidgetPrefab)
    StartRoutine(QLInputDeviceGUI::SetUpWidget(engine::Ref<QLInputDeviceBaseClass>(*this),
                                               guiWidgetPrefab, &guiWidget, &m_isReady));
  else
    m_isReady = true;
}

// Hiding keeps the widget and its reference, so enabling again does not build a second one.
void QLSingleAxisInputDevice::OnDisable() {
  if (engine::SceneObject* widget = guiWidget.TryGet()) widget->SetActive(false);
}

void QLSingleAxisInputDevice::Describe(engine::Type<QLSingleAxisInputDevice>& type) {
  type.Field("deviceID", &QLSingleAxisInputDevice::deviceID)
      .Field("inputClamp", &QLSingleAxisInputDevice::inputClamp)
      .Field("alwaysCalibrateBeforeUse", &QLSingleAxisInputDevice::alwaysCalibrateBeforeUse)
      .Field("deadZone", &QLSingleAxisInputDevice::deadZone)
      .Field("remapInputToActiveRange", &QLSingleAxisInputDevice::remapInputToActiveRange)
      .Field("guiWidgetPrefab", &QLSingleAxisInputDevice::guiWidgetPrefab)
      .Field("guiWidget", &QLSingleAxisInputDevice::guiWidget)
      .Field("sensitivity", &QLSingleAxisInputDevice::m_sensitivity);
}
REGISTER_COMPONENT(QLSingleAxisInputDevice, QLInputDeviceBaseClass);

}  // namespace game
