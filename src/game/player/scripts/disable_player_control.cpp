/*
 * Takes control from the player vehicle each time this component is enabled; the vehicle is looked
 * up once, at creation, and without one enabling does nothing.
 */
#include "game/player/scripts/disable_player_control.h"

#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void DisablePlayerControl::OnCreate() { _playerVehicle = PlayerScript::CurrentPlayerVehicle(); }

void DisablePlayerControl::OnEnable() {
  if (PlayerVehicle* vehicle = _playerVehicle.TryGet()) vehicle->DisablePlayerControl();
}

void DisablePlayerControl::Describe(engine::Type<DisablePlayerControl>&) {}
REGISTER_COMPONENT(DisablePlayerControl, engine::Component);

}  // namespace game
