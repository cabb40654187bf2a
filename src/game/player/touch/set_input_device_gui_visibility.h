#pragma once

// Shows or hides the selected scheme's aim and adhoc sticks whenever its object is enabled: a
// tutorial step that wants only one stick on screen.

#include "engine/scene/component.h"

namespace game {

class QLInputDeviceGUI;

class SetInputDeviceGUIVisibility : public engine::Component {
 public:
  bool showTween = false;  ///< Fade in and out instead of switching at once.
  bool displayAimInputDeviceGUI = true;
  bool displayAdhocInputDeviceGUI = true;

  void SetVisibility(QLInputDeviceGUI& widget, bool visible);

  static void Describe(engine::Type<SetInputDeviceGUIVisibility>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
