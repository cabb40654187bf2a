/*
 * Passes presses of a weapon button on to the player's vehicle. The vehicle is kept in
 * _playerVehicle, which HookUpCurrentVehicle refreshes on enabling, when the game systems report
 * ready, when the player's vehicle changes, and when a press finds none. Enabling and disabling
 * add and remove the same two event handlers.
 */
#include "game/player/touch/fire_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/value.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void FireButton::OnEnable() {
  GameSystems::OnGameSystemsAreReady.Add(this, &FireButton::OnGameSystemsAreReady);
  if (PlayerScript* player = PlayerScript::CurrentPlayer())
    player->OnPlayerVehicleChange.Add(this, &FireButton::HookUpCurrentVehicle);
  // The vehicle may already be there with no event still to come, so it is looked up at once.
  HookUpCurrentVehicle();
}

void FireButton::OnDisable() {
  GameSystems::OnGameSystemsAreReady.Remove(this, &FireButton::OnGameSystemsAreReady);
  if (PlayerScript* player = PlayerScript::CurrentPlayer())
    player->OnPlayerVehicleChange.Remove(this, &FireButton::HookUpCurrentVehicle);
}

void FireButton::OnGameSystemsAreReady() {
  engine::log::Info("The Fire button received OnGameSystemsReady");
  HookUpCurrentVehicle();
}

void FireButton::HookUpCurrentVehicle() {
  _playerVehicle = PlayerScript::CurrentPlayerVehicle();
  if (!_playerVehicle)
    engine::log::Error("Firebutton: HookUpCurrentVehicle() Failed: No Player vehicle referenced");
}

// Releases come through here too, with isDown false.
void FireButton::OnPress(bool isDown) {
  if (PlayerVehicle* vehicle = _playerVehicle.TryGet())
    vehicle->FireButtonPress(weaponNumber, isDown);
  else
    HookUpCurrentVehicle();  // this press is dropped
}

void FireButton::OnClick() { engine::log::Info("WeaponButtonClicked"); }

// OnPress called by name without a value counts as a press down; with one, the bool decides.
void FireButton::Describe(engine::Type<FireButton>& type) {
  type.Field("weaponNumber", &FireButton::weaponNumber)
      .Operation("OnPress", "bool",
                 [](FireButton& b, const engine::Value& v) { b.OnPress(v.none() || v.As<bool>()); })
      .Operation("OnClick", &FireButton::OnClick);
}
REGISTER_COMPONENT(FireButton, engine::Component);

}  // namespace game
