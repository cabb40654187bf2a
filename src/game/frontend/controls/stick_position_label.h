#pragma once

// Names which stick is on which side ("Aim / Speed"), following a stick swap kept on the device.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/player/controls/inputdevice_hud_positioning.h"

namespace game {

class StickPositionLabel : public engine::Component {
 public:
  engine::Ref<InputdeviceHudPositioning> _inputdeviceHudPositioning;
  std::string labelText;

  static void Describe(engine::Type<StickPositionLabel>& type);

 protected:
  void Update() override;

 private:
  InputdeviceHudPositioning::PositionConfigurations _previousPosConfig =
      InputdeviceHudPositioning::PositionConfigurations::PrimaryLeftAdHocRight;
  bool _updated = false;
};

}  // namespace game
