#include "game/player/pickups/weapons_upgrade.h"

#include "engine/scene/field_codec.h"
#include "game/player/firing/auto_fire.h"
#include "game/player/firing/player_fire_controller.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void WeaponsUpgrade::OnEnable() {
  if (activationMode == ActivationMode::OnEnable) Apply();
}

void WeaponsUpgrade::OnTriggerEnter(engine::Collider&) {
  if (activationMode != ActivationMode::OnTriggerEnter) return;
  Apply();
  object().Destroy();
}

void WeaponsUpgrade::Apply() {
  PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  // Both upgrade modes change to the given slot. The enabled controller is the one that fires;
  // before either is enabled the automatic one takes it, as it always did.
  PlayerFireController* fire =
      vehicle ? PlayerFireController::EnabledOn(vehicle->object()) : nullptr;
  if (!fire && vehicle) fire = vehicle->GetComponent<AutoFire>();
  _autoFireAI = fire;
  if (PlayerFireController* fire = _autoFireAI.TryGet())
    fire->TemporaryWeaponsUpgrade(weaponsNumber, duration);
}

void WeaponsUpgrade::Describe(engine::Type<WeaponsUpgrade>& type) {
  type.Field("duration", &WeaponsUpgrade::duration)
      .Field("weaponsNumber", &WeaponsUpgrade::weaponsNumber)
      .Field("incrementStep", &WeaponsUpgrade::incrementStep)
      .Field("activationMode", &WeaponsUpgrade::activationMode)
      .Field("UpgradeMode", &WeaponsUpgrade::UpgradeMode);
}
REGISTER_COMPONENT(WeaponsUpgrade, engine::Component);

}  // namespace game
