#pragma once

// The earlier chooser of the helicopter's flight controller: a pop-up list of the controllers of
// the current vehicle, the one in use selected.

#include "engine/scene/ref.h"
#include "game/frontend/controls/control_pane_setting.h"

namespace engine {
class UIPopupList;
}

namespace game {

class ChooseController : public ControlPaneSetting {
 public:
  ChooseController() : ControlPaneSetting("ChooseController") {}

  void ReadContent() override;

  static void Describe(engine::Type<ChooseController>& type);

 protected:
  void OnCreate() override;

 private:
  void Selected(const std::string& name);

  engine::Ref<engine::UIPopupList> list_;
};

}  // namespace game
