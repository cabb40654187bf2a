/*
 * Runs the per-frame cycle shared by the fire controllers: the derived class decides on the
 * triggers, then an upgrade is ended if the vehicle is out of play. Presses and releases go to the
 * vehicle by slot number, so the current number must not change while its slot is still held. The
 * upgrade timer and Reset both return that number to the default.
 */
#include "game/player/firing/player_fire_controller.h"

#include "engine/scene/field_codec.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

PlayerFireController* PlayerFireController::EnabledOn(const engine::SceneObject& vehicle) {
  for (PlayerFireController* controller : vehicle.GetComponents<PlayerFireController>())
    if (controller->enabled()) return controller;
  return nullptr;
}

void PlayerFireController::HookUpVehicle() {
  _playerVehicle = GetComponent<PlayerVehicle>();
  _playerTargeting = GetComponent<PlayerTargeting>();
}

void PlayerFireController::Reset() {
  currentWeaponNumber = defaultWeaponNumber;
  // A timer left running would later cut short an upgrade started after this reset.
  StopRoutine(_upgradeTimer);
  _upgradeTimer = {};
}

void PlayerFireController::TemporaryWeaponsUpgrade(int upgradeWeaponNumber, float duration) {
  // Released before the number changes: ReleaseBoth knows only the current and iceberg slots, so
  // the old slot could otherwise stay held.
  if (PlayerVehicle* vehicle = _playerVehicle.TryGet())
    vehicle->FireButtonPress(currentWeaponNumber, false);
  currentWeaponNumber = upgradeWeaponNumber;
  StopRoutine(_upgradeTimer);
  // An inactive object gets no timer; the upgraded slot then holds until a Reset, such as the one
  // on enable.
  _upgradeTimer =
      object().active() ? StartRoutine(UpgradeTimer(duration)) : engine::RoutineHandle{};
}

engine::Routine PlayerFireController::UpgradeTimer(float duration) {
  co_await engine::Seconds(duration);
  // The upgraded slot is let go while its number is still current. If the trigger is still held, a
  // later DecideFire presses the default slot.
  if (PlayerVehicle* vehicle = _playerVehicle.TryGet())
    vehicle->FireButtonPress(currentWeaponNumber, false);
  currentWeaponNumber = defaultWeaponNumber;
  _upgradeTimer = {};
}

void PlayerFireController::Update() {
  // The order matters: out of play the derived classes release both slots here, while the upgraded
  // number is still current. Resetting first would release the default slot instead.
  DecideFire();
  EndUpgradeOutsidePlay();
}

bool PlayerFireController::Flown() const {
  const PlayerVehicle* vehicle = _playerVehicle.TryGet();
  return vehicle && vehicle->vehicleState == VehicleState::InGame &&
         vehicle->inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
}

int PlayerFireController::SlotFor(const TargetingProperties* target) const {
  if (!target || target->object().CompareTag("Enemy")) return currentWeaponNumber;
  return icebergWeaponNumber;
}

void PlayerFireController::Press(int slot, TargetingProperties* target, bool withTarget) {
  PlayerVehicle* vehicle = _playerVehicle.TryGet();
  if (!vehicle) return;
  // With current slot 0 and iceberg slot 2, pressing 2 releases 0 and pressing 0 releases 2. If an
  // upgrade makes both numbers equal, there is no other slot, and the check below avoids releasing
  // the one about to be pressed.
  const int other = slot == currentWeaponNumber ? icebergWeaponNumber : currentWeaponNumber;
  if (other != slot) vehicle->FireButtonPress(other, false);
  if (withTarget)
    vehicle->FireButtonPress(slot, true, target);
  else
    vehicle->FireButtonPress(slot, true);
}

void PlayerFireController::ReleaseBoth() {
  PlayerVehicle* vehicle = _playerVehicle.TryGet();
  if (!vehicle) return;
  vehicle->FireButtonPress(currentWeaponNumber, false);
  vehicle->FireButtonPress(icebergWeaponNumber, false);
}

void PlayerFireController::EndUpgradeOutsidePlay() {
  const PlayerVehicle* vehicle = _playerVehicle.TryGet();
  if (!vehicle) return;
  // Preloaded too: a reset between levels must not carry an upgrade into the next one.
  const VehicleState state = vehicle->vehicleState;
  if (state == VehicleState::Idle || state == VehicleState::Exploading ||
      state == VehicleState::Preloaded)
    Reset();
}

void PlayerFireController::Describe(engine::Type<PlayerFireController>& type) {
  type.Field("defaultWeaponNumber", &PlayerFireController::defaultWeaponNumber)
      .Field("icebergWeaponNumber", &PlayerFireController::icebergWeaponNumber)
      .Operation("Reset", &PlayerFireController::Reset);
}
REGISTER_COMPONENT(PlayerFireController, engine::Component);

}  // namespace game
