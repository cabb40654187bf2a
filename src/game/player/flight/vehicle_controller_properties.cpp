/*
 * Registers the tuning record's members by name, so that a controller's `properties` field can be
 * described as a nested value.
 */
#include "game/player/flight/vehicle_controller_properties.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

void VehicleControllerProperties::Describe(engine::Type<VehicleControllerProperties>& type) {
  type.Field("name", &VehicleControllerProperties::name)
      .Field("inputSensivity", &VehicleControllerProperties::inputSensivity)
      .Field("inputSensitivyRatio", &VehicleControllerProperties::inputSensitivyRatio)
      .Field("useInvertController", &VehicleControllerProperties::useInvertController)
      .Field("_privateTest", &VehicleControllerProperties::_privateTest);
}
// Registered as a record, not a component, because it is held by value inside its controller.
REGISTER_RECORD(VehicleControllerProperties);

}  // namespace game
