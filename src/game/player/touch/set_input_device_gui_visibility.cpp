/*
 * Applies the two display flags to the selected scheme's aim and adhoc widgets at the moment of
 * enabling. Nothing is undone here on disabling, so the sticks keep the state given until
 * something else changes it.
 */
#include "game/player/touch/set_input_device_gui_visibility.h"

#include "engine/scene/field_codec.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_input_device_gui.h"
#include "game/player/touch/scheme_widgets.h"

namespace game {

namespace {
// A hidden stick stays faintly visible, so that the player knows where it will be.
constexpr float kHiddenAlpha = 0.33f;
}  // namespace

void SetInputDeviceGUIVisibility::OnEnable() {
  const ControlManager* controls = ControlManager::instance.TryGet();
  // The lookups below give null without a scheme as well, so this only ends early.
  if (!controls || !controls->selectedControlScheme) return;
  if (QLInputDeviceGUI* aim = SelectedSchemeWidgetGUI(SchemeDevice::Aim))
    SetVisibility(*aim, displayAimInputDeviceGUI);
  if (QLInputDeviceGUI* adhoc = SelectedSchemeWidgetGUI(SchemeDevice::Adhoc))
    SetVisibility(*adhoc, displayAdhocInputDeviceGUI);
}

// Both sticks pass through here, so they share the tween setting and the hidden alpha.
void SetInputDeviceGUIVisibility::SetVisibility(QLInputDeviceGUI& widget, bool visible) {
  widget.SetVisibility(visible, showTween, kHiddenAlpha);
}

void SetInputDeviceGUIVisibility::Describe(engine::Type<SetInputDeviceGUIVisibility>& type) {
  type.Field("showTween", &SetInputDeviceGUIVisibility::showTween)
      .Field("displayAimInputDeviceGUI", &SetInputDeviceGUIVisibility::displayAimInputDeviceGUI)
      .Field("displayAdhocInputDeviceGUI",
             &SetInputDeviceGUIVisibility::displayAdhocInputDeviceGUI);
}
REGISTER_COMPONENT(SetInputDeviceGUIVisibility, engine::Component);

}  // namespace game
