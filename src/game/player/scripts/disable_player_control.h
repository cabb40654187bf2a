#pragma once

// A level-script step that takes the helicopter out of the player's hands whenever its object
// is enabled: for cut-scenes, race starts and scripted flights.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerVehicle;

class DisablePlayerControl : public engine::Component {
 public:
  engine::Ref<PlayerVehicle> _playerVehicle;

  static void Describe(engine::Type<DisablePlayerControl>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace game
