/*
 * Walks from the control manager to its selected scheme, that scheme's aim or adhoc device, and
 * the device's widget instance. A missing link ends the walk with null, so callers have one result
 * to test.
 */
#include "game/player/touch/scheme_widgets.h"

#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/controls/ql_input_device_gui.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

engine::SceneObject* SelectedSchemeWidget(SchemeDevice device) {
  ControlManager* controls = ControlManager::instance.TryGet();
  ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  if (!scheme) return nullptr;
  QLDualAxisInputDevice* input = device == SchemeDevice::Aim ? scheme->aimInputDevice.TryGet()
                                                             : scheme->adhocInputDevice.TryGet();
  return input ? input->guiWidgetInstance.TryGet() : nullptr;
}

// Null can also mean that the widget exists but has no QLInputDeviceGUI; SelectedSchemeWidget
// tells the two apart.
QLInputDeviceGUI* SelectedSchemeWidgetGUI(SchemeDevice device) {
  engine::SceneObject* widget = SelectedSchemeWidget(device);
  return widget ? widget->GetComponent<QLInputDeviceGUI>() : nullptr;
}

}  // namespace game
