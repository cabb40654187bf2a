#pragma once

// A check box of the control pane for the aim's inversion of the controls in use.

#include "engine/scene/ref.h"
#include "game/frontend/controls/control_pane_setting.h"

namespace engine {
class UIToggle;
}

namespace game {

class InvertControllerCheckBox : public ControlPaneSetting {
 public:
  InvertControllerCheckBox() : ControlPaneSetting("InvertControllerCheckBox") {}

  void ReadContent() override;

  static void Describe(engine::Type<InvertControllerCheckBox>& type);

 protected:
  void OnCreate() override;

 private:
  void Toggled(bool value);

  engine::Ref<engine::UIToggle> toggle_;
};

}  // namespace game
