#pragma once

// The list of scheme buttons of the control pane, shown by mode each time the pane opens.

#include "game/frontend/controls/control_scheme_widget_list.h"

namespace game {

class DisplayControlSchemeWidgets : public ControlSchemeWidgetList {
 public:
  static void Describe(engine::Type<DisplayControlSchemeWidgets>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace game
