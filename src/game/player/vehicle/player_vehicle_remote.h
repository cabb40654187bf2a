#pragma once

// Lets a level script freeze the player's helicopter, mute parts of its input and reset its
// controller, each time the script's object is enabled. Nothing is undone when it is disabled.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerForwardFollowScript;
class PlayerVehicle;

class PlayerVehicleRemote : public engine::Component {
 public:
  bool revertSettingsOnDisable = false;
  bool applyFreezing = false;
  bool applyInputMute = false;
  bool resetController = false;
  bool freezePosition = false;
  bool freezeRotation = false;
  bool muteAimInput = false;
  bool muteEvasiveInput = false;
  bool muteVelocityInput = false;
  engine::Ref<PlayerVehicle> _playerVehicle;
  engine::Ref<PlayerForwardFollowScript> _vehicleController;

  void FreezeVehicle();
  /// Only a forward-follow controller can be muted; with another one this does nothing.
  void MuteVehicleController();
  void ResetController();

  static void Describe(engine::Type<PlayerVehicleRemote>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
