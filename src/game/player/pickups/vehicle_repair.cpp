#include "game/player/pickups/vehicle_repair.h"

namespace game {

void VehicleRepair::Describe(engine::Type<VehicleRepair>&) {}
REGISTER_COMPONENT(VehicleRepair, engine::Component);

}  // namespace game
