/*
 * Registers the health record and its single field by name with the engine's types.
 */
#include "game/player/vehicle/vehicle_properties.h"

#include "engine/scene/field_codec.h"

namespace game {

void VehicleProperties::Describe(engine::Type<VehicleProperties>& type) {
  type.Field("HealthPoints", &VehicleProperties::HealthPoints);
}
REGISTER_RECORD(VehicleProperties);

}  // namespace game
