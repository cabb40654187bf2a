#include "game/player/controls/ql_single_axis_input_device.h"

#include "engine/scene/field_codec.h"

namespace game {

void QLSingleAxisInputDevice::OnEnable() {
  if (engine::SceneObject* widget = guiWidget.TryGet()) widget->SetActive(true);
  m_isReady = true;
}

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
