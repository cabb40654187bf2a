/*
 * Compares the vehicle's current weapon slot with a configured one, at enabling and then in each
 * update, and sends the message once when they differ. OnEnable rearms it and finds the AutoFire
 * component again.
 */
#include "game/level/scripts/player_changed_weapon_message.h"

#include "engine/scene/field_codec.h"
#include "game/player/firing/auto_fire.h"
#include "game/player/player_script.h"

namespace game {

void PlayerChangedWeaponMessage::Describe(engine::Type<PlayerChangedWeaponMessage>& type) {
  type.Field("weaponsNumber", &PlayerChangedWeaponMessage::weaponsNumber,
             "the slot the player starts with")
      .Field("messageTarget", &PlayerChangedWeaponMessage::messageTarget)
      .Field("message", &PlayerChangedWeaponMessage::message, "the operation invoked");
}
REGISTER_COMPONENT(PlayerChangedWeaponMessage, engine::Component);

void PlayerChangedWeaponMessage::OnEnable() {
  messageSent = false;
  const engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject();
  // Looked up only here, so a vehicle that replaces this one later is not followed until the next
  // enabling.
  _autoFireComponent = vehicle ? vehicle->GetComponentInChildren<AutoFire>(true) : nullptr;
  // Checked at once, so a weapon that already differs at enabling sends the message without
  // waiting for an update.
  SendWhenTheWeaponChanged();
}

void PlayerChangedWeaponMessage::Update() { SendWhenTheWeaponChanged(); }

void PlayerChangedWeaponMessage::SendWhenTheWeaponChanged() {
  const AutoFire* fire = _autoFireComponent.TryGet();
  // The comparison is with the configured slot, not with the previous frame: with weaponsNumber 0,
  // slot 0 keeps waiting and slot 1 sends.
  if (messageSent || !fire || fire->currentWeaponNumber == weaponsNumber) return;
  if (messageTarget) messageTarget->Send(message);
  messageSent = true;
}

}  // namespace game
