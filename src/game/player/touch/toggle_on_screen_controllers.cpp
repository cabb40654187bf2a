/*
 * Applies one chosen function, show, hide or flip, to the adhoc and primary widgets. Both toggles,
 * called on enabling if their flags ask for it or by name, go through Apply, which refreshes the
 * remembered widget from the selected scheme and then acts on it.
 */
#include "game/player/touch/toggle_on_screen_controllers.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/player/controls/ql_input_device_gui.h"
#include "game/player/touch/scheme_widgets.h"

namespace game {

void ToggleOnScreenControllers::OnEnable() {
  if (toggleAdhoc) ToggleAdhoc();
  if (togglePrimary) TogglePrimary();
}

// A call by name acts whatever toggleAdhoc says, as only OnEnable reads that flag; the function
// still decides, so under ForceDisabled this hides the widget.
void ToggleOnScreenControllers::ToggleAdhoc() { Apply(_adHocInputDeviceGUIWidget, false); }

void ToggleOnScreenControllers::TogglePrimary() { Apply(_primaryInputDeviceGUIWidget, true); }

void ToggleOnScreenControllers::Apply(engine::Ref<QLInputDeviceGUI>& widget, bool aim) {
  const SchemeDevice device = aim ? SchemeDevice::Aim : SchemeDevice::Adhoc;
  // If the scheme gives no widget, or one without the component, the reference keeps what an
  // earlier call found and that widget is acted on.
  if (engine::SceneObject* instance = SelectedSchemeWidget(device)) {
    if (QLInputDeviceGUI* gui = instance->GetComponent<QLInputDeviceGUI>())
      widget = gui;
    else
      engine::log::Warning("QLInputDeviceGUI {} has no QLInputDeviceGUI Component",
                           instance->name());
  }
  QLInputDeviceGUI* gui = widget.TryGet();
  if (!gui) return;
  switch (function) {
    case Function::ForceEnabled:
      gui->SetVisibility(true, false, 0);
      break;
    case Function::ForceDisabled:
      gui->SetVisibility(false, false, 0);
      break;
    case Function::Toggle:
      gui->SetVisibility(!gui->isVisible, false, 0);
      break;
  }
}

void ToggleOnScreenControllers::Describe(engine::Type<ToggleOnScreenControllers>& type) {
  type.Field("togglePrimary", &ToggleOnScreenControllers::togglePrimary)
      .Field("toggleAdhoc", &ToggleOnScreenControllers::toggleAdhoc)
      .Field("function", &ToggleOnScreenControllers::function)
      .Operation("ToggleAdhoc", &ToggleOnScreenControllers::ToggleAdhoc)
      .Operation("TogglePrimary", &ToggleOnScreenControllers::TogglePrimary);
}
REGISTER_COMPONENT(ToggleOnScreenControllers, engine::Component);

}  // namespace game
