/*
 * Applies the chosen freeze or release to the current player vehicle at the moment of enabling.
 * The vehicle is remembered, so that disabling releases the one that was frozen, even if the
 * current vehicle has changed since.
 */
#include "game/level/tutorial/freeze_player.h"

#include "engine/scene/field_codec.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void FreezePlayer::Describe(engine::Type<FreezePlayer>& type) {
  type.Field("mode", &FreezePlayer::mode, "Both freezes while enabled")
      .Field("freezePosition", &FreezePlayer::freezePosition)
      .Field("freezeRotation", &FreezePlayer::freezeRotation);
}
REGISTER_COMPONENT(FreezePlayer, engine::Component);

void FreezePlayer::OnEnable() {
  _playerVehicle = PlayerScript::CurrentPlayerVehicle();
  PlayerVehicle* vehicle = _playerVehicle.TryGet();
  if (!vehicle) return;
  if (mode == Mode::UnFreeze)
    vehicle->UnFreezePlayer();
  else
    vehicle->FreezePlayer(freezePosition, freezeRotation);
}

void FreezePlayer::OnDisable() {
  // A plain `Freeze` outlasts this component and needs an `UnFreeze` elsewhere to end it.
  if (mode != Mode::Both) return;
  if (PlayerVehicle* vehicle = _playerVehicle.TryGet()) vehicle->UnFreezePlayer();
}

}  // namespace game
