/*
 * Resolves the current helicopter and its controller once per enable, then applies the steps whose
 * flags are set. The three operations work on those stored references, so they do nothing until an
 * enable has found a vehicle.
 */
#include "game/player/vehicle/player_vehicle_remote.h"

#include "engine/scene/field_codec.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void PlayerVehicleRemote::OnEnable() {
  _playerVehicle = PlayerScript::CurrentPlayerVehicle();
  PlayerVehicle* helicopter = _playerVehicle.TryGet();
  // The cast gives null for a controller of another type, and without a helicopter the reference
  // is cleared too, so no controller from an earlier enable stays behind.
  _vehicleController =
      helicopter
          ? dynamic_cast<PlayerForwardFollowScript*>(helicopter->currentVehicleController.TryGet())
          : nullptr;
  // These run after both lookups because each step reads the references just stored.
  if (applyFreezing) FreezeVehicle();
  if (applyInputMute) MuteVehicleController();
  if (resetController) ResetController();
}

void PlayerVehicleRemote::FreezeVehicle() {
  if (PlayerVehicle* vehicle = _playerVehicle.TryGet())
    vehicle->FreezePlayer(freezePosition, freezeRotation);
}

void PlayerVehicleRemote::MuteVehicleController() {
  // Mutes the controller that was current at enable time; one selected later is not picked up
  // until the next enable.
  if (PlayerForwardFollowScript* controller = _vehicleController.TryGet())
    controller->MuteInput(muteAimInput, muteEvasiveInput, muteVelocityInput);
}

void PlayerVehicleRemote::ResetController() {
  if (PlayerVehicle* vehicle = _playerVehicle.TryGet()) vehicle->ResetVehicleController();
}

void PlayerVehicleRemote::Describe(engine::Type<PlayerVehicleRemote>& type) {
  // The three operations are registered beside the fields, so they can also be invoked by name,
  // whatever the apply flags say.
  type.Field("revertSettingsOnDisable", &PlayerVehicleRemote::revertSettingsOnDisable)
      .Field("applyFreezing", &PlayerVehicleRemote::applyFreezing)
      .Field("applyInputMute", &PlayerVehicleRemote::applyInputMute)
      .Field("resetController", &PlayerVehicleRemote::resetController)
      .Field("freezePosition", &PlayerVehicleRemote::freezePosition)
      .Field("freezeRotation", &PlayerVehicleRemote::freezeRotation)
      .Field("muteAimInput", &PlayerVehicleRemote::muteAimInput)
      .Field("muteEvasiveInput", &PlayerVehicleRemote::muteEvasiveInput)
      .Field("muteVelocityInput", &PlayerVehicleRemote::muteVelocityInput)
      .Operation("FreezeVehicle", &PlayerVehicleRemote::FreezeVehicle)
      .Operation("MuteVehicleController", &PlayerVehicleRemote::MuteVehicleController)
      .Operation("ResetController", &PlayerVehicleRemote::ResetController);
}
REGISTER_COMPONENT(PlayerVehicleRemote, engine::Component);

}  // namespace game
