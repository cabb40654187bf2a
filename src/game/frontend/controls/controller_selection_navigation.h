#pragma once

// The row of scheme buttons in the pop-up that asks which controls to use: shown by mode, and
// linked left and right for keys and pads. The focus starts on the controls in force, or on the
// first shown button when those are not among them.

#include "game/frontend/controls/control_scheme_widget_list.h"

namespace game {

class ControllerSelectionNavigation : public ControlSchemeWidgetList {
 public:
  void Initialize();
  void UpdateKeyNavigation();
  void PickFirstActiveAsSelected();
  /// The shown button of the selected scheme starts selected (the first shown one when that
  /// scheme is not shown or not available), and takes the focus when it is on screen.
  void PickSchemeInForceAsSelected();
  bool initialized() const { return m_initialized; }

  static void Describe(engine::Type<ControllerSelectionNavigation>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  bool BeforeShowing() override;
  void AfterShowing() override;

 private:
  bool m_initialized = false;
};

}  // namespace game
