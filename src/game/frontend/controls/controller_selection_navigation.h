#pragma once

// The row of scheme buttons in the pop-up that asks which controls to use: shown by mode, and
// linked left and right for keys and pads, with the first shown button taking the focus.

#include "game/frontend/controls/control_scheme_widget_list.h"

namespace game {

class ControllerSelectionNavigation : public ControlSchemeWidgetList {
 public:
  void Initialize();
  void UpdateKeyNavigation();
  void PickFirstActiveAsSelected();
  bool initialized() const { return m_initialized; }

  static void Describe(engine::Type<ControllerSelectionNavigation>& type);

 protected:
  void OnEnable() override;
  bool BeforeShowing() override;
  void AfterShowing() override;

 private:
  bool m_initialized = false;
};

}  // namespace game
