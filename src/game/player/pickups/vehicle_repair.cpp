/*
 * Refills the current vehicle's health on contact and tells listeners.
 */
#include "game/player/pickups/vehicle_repair.h"

#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void VehicleRepair::Describe(engine::Type<VehicleRepair>&) {}
REGISTER_COMPONENT(VehicleRepair, engine::Component);

void VehicleRepair::OnTriggerEnter(engine::Collider&) {
  PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  // Returns before Destroy, so the crate stays in the level when there is no living vehicle.
  if (!vehicle || vehicle->currentHealthPoints <= 0) return;
  const float full = static_cast<float>(vehicle->maximumHealthPoints);
  vehicle->currentHealthPoints = full;
  // Raised after the health is set, so listeners that read the vehicle see the new value.
  PlayerVehicle::OnPlayerVehicleHit.Raise(full, full);
  object().Destroy();
}

}  // namespace game
