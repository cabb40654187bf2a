/*
 * Ties a two-axis device to its on-screen widget: enabling shows or creates the widget, disabling
 * hides it, and a reset clears the outputs and the widget together. A device without a widget
 * prefab is ready at once; one with a prefab becomes ready when the set-up routine ends.
 */
#include "game/player/controls/ql_dual_axis_input_device.h"

#include "engine/scene/field_codec.h"
#include "game/player/controls/ql_input_device_gui.h"

namespace game {

void QLDualAxisInputDevice::ResetInputDevice() {
  inputX = 0;
  inputY = 0;
  if (engine::SceneObject* widget = guiWidgetInstance.TryGet())
    if (QLInputDeviceGUI* gui = widget->GetComponent<QLInputDeviceGUI>()) gui->ResetWidget();
}

// A widget kept from an earlier run is shown here, because SetUpWidget only makes one while
// guiWidgetInstance is empty and does not reactivate an existing one.
void QLDualAxisInputDevice::OnEnable() {
  if (engine::SceneObject* widget = guiWidgetInstance.TryGet()) widget->SetActive(true);
  if (guiWidgetPrefab)
    StartRoutine(QLInputDeviceGUI::SetUpWidget(engine::Ref<QLInputDeviceBaseClass>(*this),
                                               guiWidgetPrefab, &guiWidgetInstance, &m_isReady));
  else
    m_isReady = true;
}

// The widget is hidden, not destroyed, so the next enable can reuse it.
void QLDualAxisInputDevice::OnDisable() {
  if (engine::SceneObject* widget = guiWidgetInstance.TryGet()) widget->SetActive(false);
}

void QLDualAxisInputDevice::Describe(engine::Type<QLDualAxisInputDevice>& type) {
  type.Field("deviceID", &QLDualAxisInputDevice::deviceID)
      .Field("inputClamp", &QLDualAxisInputDevice::inputClamp)
      .Field("alwaysCalibrateBeforeUse", &QLDualAxisInputDevice::alwaysCalibrateBeforeUse)
      .Field("deadZone", &QLDualAxisInputDevice::deadZone)
      .Field("remapInputToActiveRange", &QLDualAxisInputDevice::remapInputToActiveRange)
      .Field("guiWidgetPrefab", &QLDualAxisInputDevice::guiWidgetPrefab)
      .Field("guiWidgetInstance", &QLDualAxisInputDevice::guiWidgetInstance)
      .Field("sensitivity", &QLDualAxisInputDevice::m_sensitivity)
      .Operation("Calibrate", &QLDualAxisInputDevice::Calibrate);
}
REGISTER_COMPONENT(QLDualAxisInputDevice, QLInputDeviceBaseClass);

}  // namespace game
