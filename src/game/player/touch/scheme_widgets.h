#pragma once

// The on-screen widgets of the selected control scheme's aim and adhoc devices, for the HUD
// components that show, hide or follow them.

namespace engine {
class SceneObject;
}

namespace game {

class QLInputDeviceGUI;

enum class SchemeDevice { Aim, Adhoc };

/// The device's widget instance, or null without a scheme, a device or a widget.
engine::SceneObject* SelectedSchemeWidget(SchemeDevice device);
QLInputDeviceGUI* SelectedSchemeWidgetGUI(SchemeDevice device);

}  // namespace game
