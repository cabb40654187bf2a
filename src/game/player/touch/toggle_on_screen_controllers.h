/*
 * Declares a component whose flags choose the sticks it acts on and whose single function value
 * decides what happens to them; its references remember the widgets last found.
 */
#pragma once

// Shows, hides or flips the selected scheme's sticks whenever its object is enabled.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class QLInputDeviceGUI;

class ToggleOnScreenControllers : public engine::Component {
 public:
  // Only Toggle depends on the widget's present state; the other two ask for the same result on
  // repeated calls.
  enum class Function { ForceEnabled = 0, ForceDisabled = 1, Toggle = 2 };

  // With both flags false, as by default, enabling does nothing.
  bool togglePrimary = false;
  bool toggleAdhoc = false;
  Function function = Function::ForceEnabled;
  engine::Ref<QLInputDeviceGUI> _primaryInputDeviceGUIWidget;
  engine::Ref<QLInputDeviceGUI> _adHocInputDeviceGUIWidget;

  void ToggleAdhoc();
  void TogglePrimary();

  static void Describe(engine::Type<ToggleOnScreenControllers>& type);

 protected:
  void OnEnable() override;

 private:
  void Apply(engine::Ref<QLInputDeviceGUI>& widget, bool aim);
};

ENUM_NAMES(ToggleOnScreenControllers::Function, ForceEnabled, ForceDisabled, Toggle);

}  // namespace game
